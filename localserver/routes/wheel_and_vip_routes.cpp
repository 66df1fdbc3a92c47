// The lucky wheel, and the VIP membership that is won on it.
#include <algorithm>

#include "localserver/api/route.h"
#include "proto/spin.pb.h"
#include "proto/vip.pb.h"
#include "protocol/json_view.h"

namespace brisko {
namespace {

using Prize = ServerTables::Prize;

constexpr uint32_t kNotVip = 1, kVip = 2;
// Every award that is none of these is coins.
constexpr uint32_t kFirstVipAward = 4, kLastVipAward = 6, kSpinCoinAward = 7;
constexpr size_t kSpinsKept = 100;

// Compares UTC day numbers, not elapsed hours: a player created at 23:59 UTC is past the first day
// one minute later.
bool IsFirstDay(const Call& call) { return DayOf(call.player.createdAtMs) == call.today; }

void DescribeVip(const Call& call, auto& answer) {
    const int lastDay = call.player.vipLastDay;
    // The last day itself still counts as membership.
    answer.set_vip_status(lastDay >= call.today ? kVip : kNotVip);
    // A zero must stay zero here, because DateNumber(0) would give 19700101.
    answer.set_vip_last_date(lastDay == 0 ? 0 : DateNumber(lastDay));
}

// By hand, since the standard distributions draw differently from one library to the next.
const Prize* Draw(Backend& backend, const std::vector<Prize>& prizes) {
    // Rigging gives weight 1 to prizes with the wanted id and 0 to the rest, so an id that the
    // table lacks leads to a total of 0 and no prize.
    const auto weight = [rigged = backend.knobs.riggedAward](const Prize& prize) -> uint64_t {
        return rigged ? prize.id == *rigged : prize.weight;
    };
    uint64_t total = 0;
    for (const Prize& prize : prizes) total += weight(prize);
    // The maximum keeps an empty or weightless table from dividing by zero. With weights 5, 3 and
    // 2 and a ticket of 6, the first prize is passed, the ticket drops to 1, and 1 < 3 picks the
    // second.
    uint64_t ticket = backend.wheel() % std::max<uint64_t>(total, 1);
    for (const Prize& prize : prizes) {
        if (ticket < weight(prize)) return &prize;
        ticket -= weight(prize);
    }
    return nullptr;
}

void Record(Call& call, const Prize& prize) {
    pb::SpinRecord record;
    record.set_award_id(prize.id);
    record.set_award_count(prize.count);
    record.set_spin_date(call.nowMs);
    auto& spins = call.player.spins;
    // New records go in front, so that the resize below cuts off the oldest: the 101st spin pushes
    // out the first.
    spins.insert(spins.begin(), ToJsonView(record));
    spins.resize(std::min(spins.size(), kSpinsKept));
}

pb::ErrorCode GetDisplayName(Call& call, const pb::CGetDisplayName&, pb::SGetDisplayName& answer) {
    answer.set_display_name(IsFirstDay(call) ? "display_first_day" : "display_other_day");
    return pb::SUCCESS;
}

pb::ErrorCode Spin(Call& call, const pb::CSpin&, pb::SSpin& answer) {
    // Also keeps the unsigned count from wrapping at the decrement below.
    if (call.player.spinCoins == 0) return pb::SPIN_NO_ENOUGH_SPIN_COIN_ERROR;
    const ServerTables& tables = call.backend.tables;
    // The draw comes before the charge, so a spin without a prize costs nothing.
    const Prize* prize = Draw(call.backend, IsFirstDay(call) ? tables.firstDayPrizes : tables.otherDayPrizes);
    if (!prize) return pb::UNKNOWN_ERROR;

    // The award's kind decides what its count means: days of membership, spin coins or coins.
    const bool isVip = prize->id >= kFirstVipAward && prize->id <= kLastVipAward;
    const bool isSpinCoins = prize->id == kSpinCoinAward;
    --call.player.spinCoins;
    if (isVip) call.player.ExtendVip(static_cast<int>(prize->count), call.today);
    call.Pay(isVip || isSpinCoins ? 0 : prize->count, isSpinCoins ? prize->count : 0, answer);
    Record(call, *prize);
    answer.set_award_id(prize->id);
    answer.set_award_count(prize->count);
    answer.set_spin_name(prize->name);
    // Has to follow ExtendVip, so that the answer shows a membership just won.
    DescribeVip(call, answer);
    return pb::SUCCESS;
}

// Newest first.
pb::ErrorCode GetRecords(Call& call, const pb::CGetSpinRecord&, pb::SGetSpinRecord& answer) {
    for (const Json& view : call.player.spins)
        *answer.add_spin_records() = FromJsonView<pb::SpinRecord>(view).value();
    return pb::SUCCESS;
}

pb::ErrorCode GetVipStatus(Call& call, const pb::CGetVipStatus&, pb::SGetVipStatus& answer) {
    DescribeVip(call, answer);
    answer.set_is_get_per_day_brisko_coin(call.player.vipGrantDay == call.today);
    return pb::SUCCESS;
}

pb::ErrorCode ClaimGrant(Call& call, const pb::CGetPerDayBriskoCoin&, pb::SGetPerDayBriskoCoin& answer) {
    // Must come first: 0 is also less than today, and would otherwise be reported as expired.
    if (call.player.vipLastDay == 0) return pb::VIP_NO_VIP_ERROR;
    if (call.player.vipLastDay < call.today) return pb::VIP_EXPIRE_ERROR;
    if (call.player.vipGrantDay == call.today) return pb::VIP_ALREADY_GET_PER_BRISKO_COIN_ERROR;
    call.player.vipGrantDay = call.today;
    // A copy, so the resize leaves the shared table alone; rows that the table lacks pay 0.
    auto grant = call.backend.tables.vipGrant;
    grant.resize(2);
    call.Pay(grant[0].quantity, grant[1].quantity, answer);
    return pb::SUCCESS;
}

}  // namespace

Routes WheelAndVipRoutes() {
    return {
        {"GET", "/api/brisko/spin/get_display_name", GetDisplayName},
        {"POST", "/api/brisko/spin/spin", Spin},
        {"GET", "/api/brisko/spin/get_spin_record", GetRecords},
        {"GET", "/api/brisko/vip/get_vip_status", GetVipStatus},
        {"POST", "/api/brisko/vip/get_per_day_brisko_coin", ClaimGrant},
    };
}

}  // namespace brisko
