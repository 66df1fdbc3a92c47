// The storage manager on the device: its timers, the local copy and the device's facts. What it does with
// the server is in storage_manager_cloud.cpp.
#include "session/storage/storage_manager.h"

#include "framework/device/device_helper.h"
#include "framework/events/sdk_events.h"
#include "platform/engine/time.h"
#include "platform/storage/preferences.h"
#include "session/native/corvane_native_bridge.h"
#include "session/reporting.h"
#include "session/storage/local_copy.h"
#include "session/storage/storage_common.h"

namespace brisko {
namespace {

constexpr double kRefreshIntervalMax = 64;
constexpr std::string_view kRunOnceKey = "RunOnce";

// Facts flow both ways. What the attribution knows fills only empty fields, so the first value
// found stays, while the player's id and the push token are passed back on each call once they are
// known.
void ExchangeAttribution(StorageCommon& common, ISessionAttribution& attribution) {
    common.AdjustId.SetIfEmpty(attribution.GetTrackeeID());
    common.InviteCode.SetIfEmpty(attribution.InviteCode());
    common.Idfa.SetIfEmpty(attribution.GetIdfa());
    if (common.PlayerId() != 0)
        attribution.SetSessionParameter("playerId", std::to_string(common.PlayerId()));
    if (!common.FirebaseInstanceId().empty()) attribution.SetPushToken(common.FirebaseInstanceId());
    if (const auto data = attribution.AttributionData()) {
        common.Marketing.Tracker.SetIfEmpty(data->trackerName);
        common.Marketing.Network.SetIfEmpty(data->network);
        common.Marketing.Campaign.SetIfEmpty(data->campaign);
        common.Marketing.AdGroup.SetIfEmpty(data->adgroup);
        common.Marketing.Creative.SetIfEmpty(data->creative);
        common.Marketing.ClickLabel.SetIfEmpty(data->clickLabel);
    }
}

}  // namespace

void StorageManager::Init(StorageDocument blocks) {
    // A later call returns here, and the blocks it was given are dropped.
    if (std::exchange(inited_, true)) return;
    // The blocks must be in place first, as ReadFromLocal fills document_.
    document_ = std::move(blocks);
    ReadFromLocal();
}

void StorageManager::OnFrame() {
    if (!inited_) return;
    suspending_ = false;
    const double delta = Time::Delta();

    localTickTime_ += delta;
    // The timer runs on while nothing changes, so the first change after a quiet spell is saved on
    // the next frame; only changes that closely follow a save wait for the interval. SyncForce
    // skips both the timer and the version test.
    if (SyncForce || (localTickTime_ > localInterval_ && versions_.local > lastSavedLocalVersion_)) {
        SyncForce = false;
        localTickTime_ = 0;
        SaveToLocal();
    }

    remoteTickTime_ += delta;
    // A forced upload that cannot start yet, for example while offline, keeps its flag and is
    // tried again on later frames.
    if (IsUploadDue()) {
        remoteTickTime_ = 0;
        SyncForceRemote = false;
        UploadProfile();
    }

    refreshTick_ += delta;
    if (refreshTick_ > refreshInterval_) {
        refreshTick_ = 0;
        // The interval doubles from 1 to 64 seconds, so refreshes come after about 1, 3, 7, 15,
        // 31, 63 and 127 seconds and then about every 64.
        if (refreshInterval_ < kRefreshIntervalMax) refreshInterval_ *= 2;
        UpdateStorageCommon();
    }
}

void StorageManager::OnPause(bool paused) {
    if (paused) Suspend();
}

// No further frame may come, and other components still change things in their own hooks. So until one
// does come, every change is saved as it happens.
void StorageManager::Suspend() {
    if (!inited_) return;
    suspending_ = true;
    if (versions_.local != lastSavedLocalVersion_) SaveToLocal();
}

void StorageManager::CountChange(StorageSync sync) {
    ++versions_.local;
    // Or-ing keeps a request made by an earlier change that no frame has served yet.
    SyncForce |= sync.force;
    SyncForceRemote |= sync.forceRemote;
    if (suspending_) SaveToLocal();
}

void StorageManager::SetLocalInterval(double seconds) {
    if (seconds > 0) localInterval_ = seconds;
}

void StorageManager::SetRemoteInterval(double seconds) {
    if (seconds > 0) remoteInterval_ = seconds;
}

void StorageManager::SaveToLocal() {
    // Without blocks there is only an empty document to put in place of the real one.
    if (!inited_) return;
    // Stamped without counting: a counted change would call for another save after each save, and
    // while suspending CountChange would come back in here.
    if (auto* common = FindStorage<StorageCommon>())
        common->UpdatedAt.SetUncounted(DeviceHelper::CurrentTimeMillis());
    LocalCopy::Write(document_, versions_);
    lastSavedLocalVersion_ = versions_.local;
}

void StorageManager::ReadFromLocal() {
    const bool found = LocalCopy::Read(document_, versions_);
    // What was just read is what is stored, so it is not due for saving.
    lastSavedLocalVersion_ = versions_.local;
    // With a stored token no login fetches the cloud save; the first upload's conflict brings it instead.
    if (!found) SyncForceRemote = true;
    if (found && onRebuild) onRebuild();
}

void StorageManager::FromJson(std::string_view localForm) {
    document_.Read(localForm, StorageDocument::Form::Local);
    if (onRebuild) onRebuild();
}

void StorageManager::FromJson_JS(std::string_view uploadForm) {
    document_.Read(uploadForm, StorageDocument::Form::Upload);
    if (onRebuild) onRebuild();
}

void StorageManager::StorageCommonFromJson(std::string_view json) {
    if (auto* common = FindStorage<StorageCommon>()) common->FromJsonString(json);
}

bool StorageManager::RunOnce(const Action& action) {
    // All callers share one key, so the first action to finish bars the others. The key is written
    // after the action; if that throws, a later call tries again.
    if (Prefs().HasKey(kRunOnceKey)) return false;
    action();
    Prefs().SetString(kRunOnceKey, "True");
    return true;
}

void StorageManager::UpdateStorageCommon() {
    auto* common = FindStorage<StorageCommon>();
    if (!common) return;

    common->Platform.Set(DeviceHelper::GetPlatform());
    TellPort<ISessionAttribution>([&](auto& attribution) { ExchangeAttribution(*common, attribution); });
    common->DeviceType.SetIfEmpty(DeviceHelper::GetDeviceType());
    common->DeviceModel.SetIfEmpty(DeviceHelper::GetDeviceModel());
    common->DeviceMemory.SetIfEmpty(std::to_string(DeviceHelper::GetTotalMemory()));

    const std::string oldVersion = common->NaviveVersion();
    const std::string newVersion = std::to_string(CorvaneNativeBridge::AndroidVersionCode());
    // With no earlier version stored, the number is only recorded. A step from 41 to 42 is
    // announced before the field is set, so listeners still find 41 in the block.
    if (!oldVersion.empty() && oldVersion != newVersion) {
        RaiseEvent<NativeVersionChanged>(oldVersion, newVersion);
        ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_NATIVE_VERSION_CHANGED, {oldVersion, newVersion});
    }
    common->NaviveVersion.Set(newVersion);
}

}  // namespace brisko
