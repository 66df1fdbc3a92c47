// The sink of all analytics: stamps each event with a header, queues it, keeps a backup of the queue
// and uploads it in batches.
#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analytics/events/event_queue.h"
#include "analytics/events/session_state.h"
#include "analytics/events/tracking_table.h"
#include "framework/core/manager.h"
#include "proto/bi.pb.h"
#include "protocol/messages.h"

namespace brisko {

// The Send operations may be called from any thread: they hand the event to the main thread, to which
// everything else belongs.
class BIManager : public Manager<BIManager> {
public:
    using Sdk = pb::BiEventCommon;
    using Texts = std::vector<std::string>;
    using TextMap = std::map<std::string, std::string>;

    // The SDK's own events. A flag among the arguments is written as Flag gives it.
    static std::string Flag(bool value) { return value ? "True" : "False"; }
    void SendCommonGameEvent(Sdk::CommonGameEventType type, const Texts& args = {});
    void SendCommonGameEventWithExtras(Sdk::CommonGameEventType type, const TextMap& extras);
    void SendCommonOpsEvent(const std::string& eventType, const std::string& eventId,
                            Sdk::CommonOpsEventAction action, const Texts& args = {});
    void SendCommonMonetizationAdEvent(Sdk::CommonMonetizationAdEventType type, const std::string& placement,
                                       Sdk::CommonMonetizationAdEventFailedReason reason = {},
                                       const Texts& args = {});
    void SendCommonMonetizationAdEvent(Sdk::CommonMonetizationAdEventType type,
                                       Sdk::CommonMonetizationAdEventPlacement placement,
                                       Sdk::CommonMonetizationAdEventFailedReason reason = {},
                                       const Texts& args = {});
    void SendDebugEvent(const TextMap& infos);
    // Throws std::invalid_argument unless `message` is one of BiEventCommon's event kinds.
    void SendCommonEvent(const pb::Message& message);

    // Errors beyond eleven in ten seconds are dropped.
    void SendErrorEvent(Sdk::ErrorEvent event);
    // Reports the exception and those nested in it. `protocol` names the request during which it arose.
    void SendException(const std::exception& exception, int depth = 0, std::string_view protocol = {});

    // The payload type is the message's bare name.
    void SendEvent(const pb::Message& message);
    // `payload` is text or bytes; `scheme` names the game that the event belongs to.
    void SendEvent(std::string payloadType, std::string payload, std::string scheme = {});

    // Names match whatever their case and underscores; adding one twice throws std::invalid_argument.
    void AddThirdPartyTrackingConfig(std::string_view gameEvent, ThirdPartyTrackingConfig config);
    const ThirdPartyTrackingConfig* GetThirdPartyTrackingConfig(std::string_view gameEvent) const;
    void onThirdPartyTracking(const std::string& gameEventType) const;

    // Replaces the configuration hub's groups in the headers from now on.
    void SetUserGroupDic(TextMap userGroups) { userGroupDic_ = std::move(userGroups); }

    // Takes up the stored session instead of beginning a new one.
    void Start() { sessionState_.Init(); }
    void LocalBackupImmediately();

    const EventQueue& Queue() const { return queue_; }

private:
    void OnCreate() override { queue_.LoadFromLocal(); }
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void RunOnMainThread(Action action);

    // Does nothing while storage is not ready.
    void AddHeader(pb::BiEvent& event);
    void BackUp();
    void SendBatch();
    // `id` is the batch's in the queue, which keeps it in the backup until it is settled.
    Routine SendEventsWithRetry(std::shared_ptr<pb::CSendEvents> batch, uint64_t id, int retryCount);

    const std::thread::id mainThread_ = std::this_thread::get_id();
    EventQueue queue_;
    SessionState sessionState_;
    float sessionTimer_ = 0;
    float localBackupTimer_ = 0;
    float eventSendTimer_ = 0;
    bool quitting_ = false;
    uint64_t sequence_ = 0;
    uint64_t errorWindow_ = 0;
    int errorsInWindow_ = 0;
    std::map<std::string, ThirdPartyTrackingConfig> trackingConfigs_;
    std::optional<TextMap> userGroupDic_;
};

}  // namespace brisko
