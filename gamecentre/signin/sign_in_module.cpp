/*
 * Holds the month's signed days and gift boxes and keeps the badge in step with them. RequestDatas
 * fetches both lists together and tells listeners and waiting callbacks once both have arrived.
 * Signing, making up a day and opening a box change the held copies after the server's answer, so
 * no new fetch is needed for them. The half-second tick fetches again in a new month and recounts
 * the badge on a new day. Init must run first, as it sets the date the tick compares with.
 */
#include "gamecentre/signin/sign_in_module.h"

#include <algorithm>

#include "framework/core/debug_util.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/utils.h"
#include "gamecentre/badges/red_point_system.h"
#include "gamecentre/rewards/error_notice_helper.h"
#include "gamecentre/wallet/wallet_module.h"
#include "platform/base/log.h"
#include "protocol/map_field.h"
#include "protocol/names.h"
#include "session/api/api_manager.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

void LogFailure(pb::ErrorCode code, const std::string& message) {
    DebugUtil::LogError("errno = {0} errmsg = {1}", MemberName(code), message);
}

// Interstitials keep quiet for a while after the day's first login.
void RecordLoginTime() {
    constexpr int64_t kDayMs = 86'400'000;
    auto& firstLogin = StorageManager::Instance().GetStorage<StorageBrisko>().AdDailyFirstLoginTime;
    const int64_t now = Utils::GetTimeStamp();
    // Dividing gives whole days, so the first login of a day replaces the stored time and later
    // ones that day leave it alone.
    if (firstLogin() / kDayMs != now / kDayMs) firstLogin.Set(now);
}

// The lists are those of one month, so the year is not compared.
bool Holds(const auto& dates, Date date) {
    return std::ranges::any_of(dates, [date](uint32_t number) {
        const Date listed = ProtoDate2DateTime(number);
        return listed.month() == date.month() && listed.day() == date.day();
    });
}

}  // namespace

void SignInModule::Init() {
    today_ = ServerToday();
    UpdateEventScheduler::Instance().HookHalfSecondUpdate(*this);
    RecordLoginTime();
    RequestDatas();
}

void SignInModule::RequestDatas(Action callback, bool silent) {
    // The callback is queued before the check below, so a caller that comes during a fetch is
    // served by that fetch. Its own silent flag then has no effect, as the running fetch keeps the
    // one it started with.
    if (callback) callbacks_.push_back(std::move(callback));
    if (awaitedAnswers_ > 0) return;
    // Both counters are set before anything is sent, so an answer finds them ready.
    awaitedAnswers_ = 2;
    fetchFailed_ = false;
    Fetch(pb::CGetSignInDays(), days_, silent);
    Fetch(pb::CGetSignInGiftList(), gifts_, silent);
}

template <class Response>
void SignInModule::Fetch(const pb::Message& request, std::optional<Response>& answer, bool silent) {
    // The reference is to days_ or gifts_, members that live as long as the module. A failed
    // request leaves the earlier value in place.
    APIManager::Instance().Send<Response>(
        request, Guard([this, &answer](const Response& received) {
            answer = received;
            OnFetched(true);
        }),
        Guard([this, silent](pb::ErrorCode code, const std::string& message, const pb::Message*) {
            OnFetched(false);
            if (!silent) ErrorNoticeHelper::NoticeError(code, message);
            LogFailure(code, message);
        }));
}

void SignInModule::OnFetched(bool succeeded) {
    fetchFailed_ |= !succeeded;
    // The first answer takes the count from 2 to 1 and stops here, and the second takes it to 0
    // and goes on. If either failed, nobody is notified and the callbacks stay queued for a later
    // fetch.
    if (--awaitedAnswers_ > 0 || fetchFailed_) return;
    FireNotify(NotifyTypes::SignInDataRefreshed);
    // The list is emptied before its callbacks run, so one that calls RequestDatas again adds to a
    // new list and not to the one being walked.
    for (const Action& waiting : std::exchange(callbacks_, {})) Contain(waiting);
    RefreshRedPoint();
}

void SignInModule::Update() {
    // A fetch in flight may still bring last month's data, so a new month waits for its end.
    const Date now = ServerToday();
    // today_ keeps its old value while a fetch runs, so the change of day is still noticed by a
    // later tick.
    if (now == today_ || awaitedAnswers_ > 0) return;
    // The exchange hands back the old date. From 31 January to 1 February the months differ and
    // the lists are fetched. From the 1st to the 2nd it is enough to recount the badge, since the
    // new day is not signed yet.
    if (std::exchange(today_, now).month() != now.month()) {
        RequestDatas();
    } else {
        RefreshRedPoint();
    }
}

const pb::SGetSignInDays& SignInModule::SignInDays() const {
    return days_ ? *days_ : pb::SGetSignInDays::default_instance();
}

const pb::SGetSignInGiftList& SignInModule::BoxGiftList() const {
    return gifts_ ? *gifts_ : pb::SGetSignInGiftList::default_instance();
}

bool SignInModule::IsSigned(Date date) const {
    return Holds(SignInDays().sign_in_date_list(), date) || Holds(SignInDays().make_up_date_list(), date);
}

uint32_t SignInModule::GetTotalSignedDays() const {
    // This counts entries, not distinct dates, so a date entered twice in a list would count
    // twice. The answer handlers look for the date in their list before they add it.
    return static_cast<uint32_t>(SignInDays().sign_in_date_list_size() +
                                 SignInDays().make_up_date_list_size());
}

void SignInModule::OnSign(Date date, Action successCallback) {
    const uint32_t number = DateTime2ProtoDate(date);
    // A second tap finds the date in the set and leaves without a request and without calling its
    // callback. Both outcomes take the date out again.
    if (!datesUnderWay_.insert(number).second) return;
    APIManager::Instance().Send<pb::SSignIn>(
        pb::CSignIn(), Guard([this, date, number, successCallback](const pb::SSignIn&) {
            datesUnderWay_.erase(number);
            // A fetch that ended in the meantime may have brought this date already, and adding it
            // again would raise the total by two for one day.
            if (!days_ || Holds(days_->sign_in_date_list(), date)) return;
            // The date goes in before the callback runs, because the panel reads the lists again
            // to stamp the cell and move the bar.
            days_->add_sign_in_date_list(number);
            if (successCallback) successCallback();
            FireNotify(NotifyTypes::SignSuccess);
            TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_SIGNIN_SUCCESS);
            RefreshRedPoint();
        }),
        Guard([this, number](pb::ErrorCode code, const std::string& message, const pb::Message*) {
            datesUnderWay_.erase(number);
            ErrorNoticeHelper::NoticeError(code, message);
        }));
}

void SignInModule::OnResign(Date date, Action successCallback) {
    const uint32_t number = DateTime2ProtoDate(date);
    // The set is shared with OnSign, so a date has one request of either kind at a time.
    if (!datesUnderWay_.insert(number).second) return;
    pb::CSignInMakeUp request;
    request.set_date(number);
    APIManager::Instance().Send<pb::SSignInMakeUp>(
        request, Guard([this, date, number, successCallback](const pb::SSignInMakeUp& answer) {
            datesUnderWay_.erase(number);
            if (!days_ || Holds(days_->make_up_date_list(), date)) return;
            days_->add_make_up_date_list(number);
            // The answer brings the price of a make-up from now on, which the next confirmation
            // dialog shows.
            days_->set_make_up_use_coin(answer.make_up_use_coin());
            if (successCallback) successCallback();
            FireNotify(NotifyTypes::SignMakeupSuccess);
            TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_ALTERNATE_SIGNIN_SUCCESS);
            auto& wallet = WalletModule::Instance();
            // One balance is taken from the answer. The wallet's own spin coins are passed back to
            // it, so that balance stays as it was.
            wallet.OnBalances(answer.brisko_coin(), static_cast<uint32_t>(wallet.SpinCoinInWallet()),
                              {pb::BiEventBrisko::ITEM_CHANGE_REASON_EXPEND_SIGNIN});
            RefreshRedPoint();
        }),
        Guard([this, number](pb::ErrorCode code, const std::string& message, const pb::Message*) {
            datesUnderWay_.erase(number);
            if (code == pb::HOME_MASTER_NOT_ENOUGH_ERROR) {
                UIManager::Instance().ShowFloatingTips("Not enough <sprite name=TMP_BriskoCoin>");
            } else {
                ErrorNoticeHelper::NoticeError(code, message);
            }
            LogFailure(code, message);
        }));
}

void SignInModule::MarkOpened(std::string_view giftKey) {
    // With no list yet, or with a key that is not in it, nothing is marked and the badge is just
    // recounted.
    if (auto* entry = gifts_ ? MapFind(*gifts_->mutable_gift_list(), giftKey) : nullptr)
        entry->mutable_value()->set_is_open(true);
    RefreshRedPoint();
}

void SignInModule::RefreshRedPoint() const {
    int count = 0;
    if (HasData()) {
        // A condition that holds adds 1. With today unsigned and two boxes reached but unopened
        // the badge gets 3, and with nothing left to do, or before both lists are there, it gets
        // 0.
        count += !IsSigned(today_);
        for (const auto& entry : gifts_->gift_list())
            count += !entry.value().is_open() && HasReached(entry.value());
    }
    RedPointSystem::Instance().SetInvoke(RedPointConst::SignIn, count);
}

}  // namespace brisko
