// This month's sign-in days and gift boxes, as the server last reported them, and their badge.
#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/scheduling/update_event_scheduler.h"
#include "gamecentre/common/server_date.h"
#include "platform/base/signal.h"
#include "proto/sign_in.pb.h"
#include "protocol/messages.h"

namespace brisko {

class SignInModule : public Singleton<SignInModule>, public IUpdateable {
public:
    void Init();
    // One fetch at a time. The callback waits for the next fetch that brings both answers.
    void RequestDatas(Action callback = {}, bool silent = true);

    bool HasData() const { return days_ && gifts_; }
    // Each is empty until its first answer.
    const pb::SGetSignInDays& SignInDays() const;
    const pb::SGetSignInGiftList& BoxGiftList() const;

    // Days that were made up count like the others.
    bool IsSigned(Date date) const;
    uint32_t GetTotalSignedDays() const;
    bool HasReached(const pb::SignInGift& gift) const { return GetTotalSignedDays() >= gift.sign_in_days(); }

    // Both do nothing while a request for that date is under way.
    void OnSign(Date date, Action successCallback);
    void OnResign(Date date, Action successCallback);
    void MarkOpened(std::string_view giftKey);

    void RefreshRedPoint() const;
    void Update() override;

private:
    template <class Response>
    void Fetch(const pb::Message& request, std::optional<Response>& answer, bool silent);
    void OnFetched(bool succeeded);

    std::optional<pb::SGetSignInDays> days_;
    std::optional<pb::SGetSignInGiftList> gifts_;
    int awaitedAnswers_ = 0;
    bool fetchFailed_ = false;
    std::vector<Action> callbacks_;
    std::set<uint32_t> datesUnderWay_;
    // As of the last tick.
    Date today_{};
};

}  // namespace brisko
