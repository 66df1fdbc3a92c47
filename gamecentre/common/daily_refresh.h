// Keeps a module's data fresh: one request at a time, and another on each new day of the server's calendar.
//
//   void RequestDatas() { refresh_.Request<pb::SFoo>(pb::CFoo(), [this](const pb::SFoo& answer) { ... }); }
//   void Update() override { if (refresh_.Tick()) RequestDatas(); }
#pragma once

#include <chrono>
#include <functional>

#include "gamecentre/rewards/error_notice_helper.h"
#include "session/api/api_manager.h"

namespace brisko {

// Hold it as a member: its callbacks end with it.
class DailyRefresh : Lifetime {
public:
    explicit DailyRefresh(bool needed) : needRefreshData_(needed) {}

    // Does nothing while a request is in flight. A failure shows its error notice after `onFailure`, and
    // is not tried again before the day changes.
    template <class Response>
    void Request(const pb::Message& request, std::function<void(const Response&)> onAnswer,
                 Action onFailure = {}) {
        if (std::exchange(requestingData_, true)) return;
        APIManager::Instance().Send<Response>(
            request, Guard([this, onAnswer = std::move(onAnswer)](const Response& answer) {
                requestingData_ = needRefreshData_ = false;
                MarkFresh();
                onAnswer(answer);
            }),
            Guard([this, onFailure = std::move(onFailure)](pb::ErrorCode code, const std::string& message,
                                                           const Response*) {
                requestingData_ = needRefreshData_ = false;
                if (onFailure) onFailure();
                ErrorNoticeHelper::NoticeError(code, message);
            }));
    }

    // For the half-second tick: whether to request now. The tick that notices a new day only makes it needed.
    bool Tick();
    bool IsNeeded() const { return needRefreshData_; }
    // The data is today's, although it came by another way.
    void MarkFresh();

private:
    bool requestingData_ = false;
    bool needRefreshData_;
    // Until the first answer it is not today, as a rule, so a failed first request is tried once more.
    std::chrono::day dayOfMonth_{1};
};

}  // namespace brisko
