// The sign-in calendar and its gift boxes, which start afresh each month.
#include <algorithm>

#include "localserver/api/route.h"
#include "proto/sign_in.pb.h"
#include "protocol/map_field.h"

namespace brisko {
namespace {

// The date number reads as year, month and day, so 20240315 / 100 gives 202403. The record is
// replaced on the first access in a new month, which is why the handlers reach it through here and
// not directly.
Player::SignIn& ThisMonth(Call& call) {
    const uint32_t month = DateNumber(call.today) / 100;
    if (call.player.signIn.month != month) call.player.signIn = {.month = month};
    return call.player.signIn;
}

// A day counts the same whether it was signed on time or made up later.
bool IsSigned(const Player::SignIn& month, uint32_t date) {
    return std::ranges::count(month.dates, date) + std::ranges::count(month.madeUpDates, date) > 0;
}

bool IsOpened(const Player::SignIn& month, const ServerTables::Gift& gift) {
    return std::ranges::count(month.openedGifts, gift.id) > 0;
}

// Past the table's end the last price holds.
uint32_t NextPrice(Call& call) {
    const auto& prices = call.backend.tables.makeUpPrices;
    // The number of days already made up this month is the index. With prices 10, 20 and 30, the
    // first costs 10 and the sixth, at index 5 cut down to 2, costs 30. An empty table makes it
    // free, and also keeps size() - 1 from wrapping around.
    return prices.empty() ? 0 : prices[std::min(ThisMonth(call).madeUpDates.size(), prices.size() - 1)].coins;
}

// A filtered copy of the table: gifts with month 0 are there all year, others only in their own
// calendar month, which is 3 for 202403.
std::vector<ServerTables::Gift> Gifts(Call& call) {
    auto gifts = call.backend.tables.gifts;
    std::erase_if(gifts,
                  [&](auto& gift) { return gift.month != 0 && gift.month != ThisMonth(call).month % 100; });
    return gifts;
}

pb::ErrorCode GetDays(Call& call, const pb::CGetSignInDays&, pb::SGetSignInDays& answer) {
    const Player::SignIn& month = ThisMonth(call);
    answer.mutable_sign_in_date_list()->Add(month.dates.begin(), month.dates.end());
    answer.mutable_make_up_date_list()->Add(month.madeUpDates.begin(), month.madeUpDates.end());
    answer.set_make_up_use_coin(NextPrice(call));
    return pb::SUCCESS;
}

// The date is the server's, so the client can't choose which day it signs.
pb::ErrorCode SignIn(Call& call, const pb::CSignIn&, pb::SSignIn&) {
    Player::SignIn& month = ThisMonth(call);
    if (IsSigned(month, DateNumber(call.today))) return pb::SIGN_IN_ALREADY_DONE_ERROR;
    month.dates.push_back(DateNumber(call.today));
    return pb::SUCCESS;
}

pb::ErrorCode MakeUp(Call& call, const pb::CSignInMakeUp& request, pb::SSignInMakeUp& answer) {
    Player::SignIn& month = ThisMonth(call);
    // The price is taken before the day is added, since each made-up day moves NextPrice on.
    const uint32_t date = request.date(), price = NextPrice(call);
    // Only earlier days of the running month qualify. On 20240315 the date must lie above 20240300
    // and below 20240315, which leaves the 1st to the 14th; today itself is for SignIn.
    if (date <= month.month * 100 || date >= DateNumber(call.today)) return pb::SIGN_IN_NO_SUPPORT_ERROR;
    if (IsSigned(month, date)) return pb::SIGN_IN_ALREADY_DONE_ERROR;
    if (price > call.player.coins) return pb::HOME_MASTER_NOT_ENOUGH_ERROR;
    month.madeUpDates.push_back(date);
    // The assignment yields the balance after the payment: 100 coins at a price of 20 give 80. The
    // price set next is that of the following day to be made up.
    answer.set_brisko_coin(call.player.coins -= price);
    answer.set_make_up_use_coin(NextPrice(call));
    return pb::SUCCESS;
}

pb::ErrorCode GetGifts(Call& call, const pb::CGetSignInGiftList&, pb::SGetSignInGiftList& answer) {
    for (const auto& row : Gifts(call)) {
        // The gift's id is the map key, and the value is filled in place.
        pb::SignInGift& gift = *MapEntry(*answer.mutable_gift_list(), row.id).mutable_value();
        gift.set_type(row.type);
        gift.set_quantity(row.coins);
        gift.set_spin_coin(row.spinCoins);
        gift.set_sign_in_days(row.days);
        gift.set_is_open(IsOpened(ThisMonth(call), row));
    }
    return pb::SUCCESS;
}

pb::ErrorCode OpenGift(Call& call, const pb::COpenSignInGift& request, pb::SOpenSignInGift& answer) {
    Player::SignIn& month = ThisMonth(call);
    const auto gifts = Gifts(call);
    // Searches this month's gifts only, so the id of another month's gift is a parameter error.
    const auto gift = std::ranges::find(gifts, request.sign_in_gift_id(), &ServerTables::Gift::id);
    if (gift == gifts.end()) return pb::PARAMETER_ERROR;
    if (IsOpened(month, *gift)) return pb::SIGN_IN_OPEN_GIFT_ALREADY_ERROR;
    // Signed and made-up days add up: 5 and 2 open a gift that needs 7. Opening doesn't use the
    // days up, so the same ones count towards the next gift.
    if (month.dates.size() + month.madeUpDates.size() < gift->days) return pb::SIGN_IN_DAYS_NO_ENOUGH_ERROR;
    month.openedGifts.push_back(gift->id);
    call.Pay(gift->coins, gift->spinCoins, answer);
    return pb::SUCCESS;
}

}  // namespace

Routes SignInRoutes() {
    return {
        {"GET", "/api/brisko/sign_in/get_sign_in_days", GetDays},
        {"POST", "/api/brisko/sign_in/sign_in", SignIn},
        {"POST", "/api/brisko/sign_in/make_up", MakeUp},
        {"GET", "/api/brisko/sign_in/get_sign_in_gift_list", GetGifts},
        {"POST", "/api/brisko/sign_in/open_sign_in_gift", OpenGift},
    };
}

}  // namespace brisko
