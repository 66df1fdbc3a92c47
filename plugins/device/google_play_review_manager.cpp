/*
 * Shows the store's review dialog in two steps that share ticket_. The request is answered through
 * a callback, so OpenReview can only work once that answer has come.
 */
#include "plugins/device/google_play_review_manager.h"

#include "framework/core/debug_util.h"
#include "platform/services/device_services.h"

namespace brisko {

void GooglePlayReviewManager::Prepare() {
    ReviewService::Current().RequestFlow(Guard([this](const ReviewService::Outcome& outcome) {
        if (!outcome.error.empty())
            return DebugUtil::LogError("In App Review Prepare Error : {0}", outcome.error);
        ticket_ = outcome.ticket;
    }));
}

void GooglePlayReviewManager::OpenReview() {
    // Taken out before the launch, so a second call finds nothing and logs an error, even when
    // this launch fails.
    const auto ticket = std::exchange(ticket_, std::nullopt);
    if (!ticket)
        return DebugUtil::LogError("In App Review Launch Error : _playReviewInfo is null (没有拉到信息)!");
    ReviewService::Current().LaunchFlow(*ticket, [](const ReviewService::Outcome& outcome) {
        if (!outcome.error.empty()) DebugUtil::LogError("In App Review Launch Error : {0}", outcome.error);
    });
}

}  // namespace brisko
