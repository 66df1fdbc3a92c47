// The queue's side of BIManager: headers, timers and uploads. The event kinds are in bi_events.cpp.
#include "analytics/events/bi_manager.h"

#include "analytics/common_storage.h"
#include "analytics/events/event_header.h"
#include "analytics/hub/config_hub_manager.h"
#include "analytics/remote/changeable_config.h"
#include "framework/device/device_helper.h"
#include "platform/engine/time.h"
#include "protocol/map_field.h"
#include "session/api/api_manager.h"

namespace brisko {
namespace {

// A full queue of 4096 events makes 32 batches; at one in about eight seconds it takes over four
// minutes to drain.
constexpr int kBatchSize = 128;
// Counts the attempts after the first, so a batch is sent six times at the most.
constexpr int kMaxRetries = 5;
constexpr float kSessionCheckSeconds = 30;
constexpr float kBackupSeconds = 2;
constexpr float kBatchSeconds = 8;

bool CanUpload() {
    const APIManager& api = APIManager::Instance();
    return api.HasNetwork() && api.Inited() && StorageManager::Instance().Inited();
}

}  // namespace

// On the main thread the action runs before this returns. From other threads it is posted, so
// callers must capture what it needs by value.
void BIManager::RunOnMainThread(Action action) {
    if (OnMainThread()) return action();
    // Guard is for the main thread alone; the component's own weak pointer serves here.
    Engine::Current().Post([self = weak_from_this(), action = std::move(action)] {
        // The lock keeps the manager alive while the action runs, which is what makes the plain
        // `this` inside the actions valid.
        if (const auto alive = self.lock()) action();
    });
}

void BIManager::SendEvent(std::string payloadType, std::string payload, std::string scheme) {
    // The texts are copied into the action and the call starts over on the main thread, so the
    // queue, the header and the sequence are touched there alone.
    if (!OnMainThread()) return RunOnMainThread([=, this] { SendEvent(payloadType, payload, scheme); });

    pb::BiEvent event;
    event.set_payload_type(std::move(payloadType));
    event.set_payload(std::move(payload));
    AddHeader(event);
    // The check matters: mutable_common would create an empty header, and SendBatch, which looks
    // for a missing one, would then not fill it.
    if (event.has_common()) event.mutable_common()->set_game_scheme(std::move(scheme));
    queue_.Push(std::move(event));
    // Quit hooks that run after ours have no frame left to back up their events.
    if (quitting_) LocalBackupImmediately();
}

void BIManager::AddHeader(pb::BiEvent& event) {
    const StorageCommon* common = ReadyCommonStorage();
    if (!common) return;
    pb::BiEvent::Common& header = *event.mutable_common();
    FillEventHeader(header, *common);
    // Groups that were set by hand win even when they are an empty map, since the test is whether
    // they were set at all.
    const TextMap groups = userGroupDic_ ? *userGroupDic_ : ConfigHubManager::Instance().GetStatusInfo();
    AddAllKVPFrom(*header.mutable_user_groups(), groups);
    // Counts headers, not calls: an event that gets its header later, in SendBatch, takes its
    // number then.
    header.set_sequence(sequence_++);
}

void BIManager::OnFrame() {
    const auto delta = static_cast<float>(Time::Delta());
    sessionTimer_ += delta;
    localBackupTimer_ += delta;
    eventSendTimer_ += delta;

    if (sessionTimer_ >= kSessionCheckSeconds) {
        sessionTimer_ = 0;
        sessionState_.Tick();
    }
    // The timer runs on while nothing has changed, so the first event after a quiet spell is
    // backed up in the next frame, and a steady stream about every two seconds.
    if (localBackupTimer_ > kBackupSeconds && queue_.IsDirty()) BackUp();
    // The timer is reset only when a batch leaves. After a long time offline, the first frame that
    // can upload does so at once.
    if (eventSendTimer_ > kBatchSeconds && !queue_.Waiting().empty() && CanUpload()) {
        eventSendTimer_ = 0;
        SendBatch();
    }
}

void BIManager::OnQuit() {
    // Set before the backup, so that a later SendEvent knows to save for itself.
    quitting_ = true;
    LocalBackupImmediately();
}

void BIManager::BackUp() {
    localBackupTimer_ = 0;
    queue_.SaveToLocalInBackground();
}

void BIManager::LocalBackupImmediately() {
    localBackupTimer_ = 0;
    queue_.SaveToLocal();
}

void BIManager::SendBatch() {
    const StorageCommon* common = ReadyCommonStorage();
    const ChangeableConfig& config = ChangeableConfig::Instance();
    // Stays empty for a player who is not targeted, and the header's test groups are then left
    // alone.
    const auto group = config.IsTargetPlayer() ? std::optional(config.GetGroups()) : std::nullopt;

    // The player and the group are often learnt only after the event.
    EventQueue::Batch taken = queue_.TakeBatch(kBatchSize, [&](pb::BiEvent& event) {
        // Events queued before storage was ready have no header yet and get it now.
        if (!event.has_common()) AddHeader(event);
        if (!event.has_common()) return;
        if (common) event.mutable_common()->set_player_id(common->PlayerId());
        if (group) event.mutable_common()->set_abtests(*group);
    });
    // The batch is shared because the routine, its failure callback and the retries after it use
    // the same events.
    StartRoutine(
        SendEventsWithRetry(std::make_shared<pb::CSendEvents>(std::move(taken.events)), taken.id, 0));
}

Routine BIManager::SendEventsWithRetry(std::shared_ptr<pb::CSendEvents> batch, uint64_t id, int retryCount) {
    // The waits before the retries are 2, 4, 8, 16 and 32 seconds.
    if (retryCount > 0) co_await WaitSeconds(1 << retryCount);
    // Being offline uses up no retry.
    while (!APIManager::Instance().HasNetwork()) co_await WaitSeconds(1 << std::max(retryCount, 1));

    // Set anew for each attempt, after the waiting, so it tells when this attempt was made.
    batch->set_sent_at(DeviceHelper::CurrentTimeMillis());
    APIManager::Instance().Send<pb::SSendEvents>(
        *batch, Guard([this, id](const pb::SSendEvents&) {
            queue_.Settle(id);
            // Backs up at once, to keep short the time in which a restart would load and send the
            // accepted events again.
            BackUp();
        }),
        Guard([this, batch, id, retryCount](pb::ErrorCode, const std::string&, const pb::SSendEvents*) {
            // Counts 0 to 4 start another attempt; a failure at 5 gives the batch up.
            if (retryCount < kMaxRetries) {
                StartRoutine(SendEventsWithRetry(batch, id, retryCount + 1));
            } else {
                // Dropped: the next backup leaves it out.
                queue_.Settle(id);
            }
        }));
}

}  // namespace brisko
