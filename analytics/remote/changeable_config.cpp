/*
 * Fetches the remote configuration and answers questions about its values, the A/B group and the
 * ad revenue thresholds. A fetch runs from FetchDataAsync through FetchComplete to OnFetchSuccess,
 * which takes the group, asks the backend about it and merges the thresholds. The backend's answer
 * comes back later through SetGroupId. The current group lives in groupId_, while the preferences
 * keep it and the list of past groups between runs. While Firebase is not ready, reads yield empty
 * text, false or the local default.
 */
#include "analytics/remote/changeable_config.h"

#include "analytics/common_storage.h"
#include "analytics/ports.h"
#include "analytics/remote/firebase_state.h"
#include "framework/core/debug_util.h"
#include "platform/base/json.h"
#include "platform/engine/port.h"
#include "platform/services/remote_config.h"
#include "platform/storage/preferences.h"
#include "platform/system/local_time.h"
#include "proto/account.pb.h"
#include "session/api/api_manager.h"

namespace brisko {
namespace {

using FetchEnd = IRemoteConfig::FetchEnd;

// Both a preferences key and a remote one.
constexpr const char* kGroup = "group";
constexpr const char* kGroupAll = "groupAll";

#ifdef NDEBUG
constexpr std::chrono::hours kCacheExpiry(12);
#else
// The same zero that an immediate fetch passes, so `fetchImmediately` makes no difference in a
// debug build.
constexpr std::chrono::hours kCacheExpiry(0);
#endif

IRemoteConfig* ReadyService() {
    return FirebaseState::Instance().Initialized ? Port<IRemoteConfig>::Get() : nullptr;
}

std::string RemoteText(const std::string& key) {
    const IRemoteConfig* service = ReadyService();
    return service ? service->GetString(key) : std::string();
}

std::string TimeText(int64_t unixMs) {
    return FormatTime(ToLocalTime(UtcTime(std::chrono::milliseconds(unixMs))), "yyyy-MM-dd HH:mm:ss");
}

void LogEnd(FetchEnd end) {
    DebugUtil::Log("Firebase RemoteConfig Fetch {}", end == FetchEnd::Canceled  ? "canceled."
                                                     : end == FetchEnd::Faulted ? "encountered an error."
                                                                                : "completed successfully!");
}

void LogFailure(const IRemoteConfig::FetchInfo& info) {
    switch (info.failureReason) {
        case IRemoteConfig::FailureReason::Throttled:
            return DebugUtil::Log("Fetch throttled until {}", TimeText(info.throttledEndTime));
        case IRemoteConfig::FailureReason::Error:
            return DebugUtil::Log("Fetch failed for unknown reason");
        case IRemoteConfig::FailureReason::Invalid:
            return DebugUtil::Log("Fetch failed for other reason : Invalid");
    }
}

// The backend has the last word on the group that the remote configuration names.
void RequestTestGroups(const std::string& groupId) {
    pb::CGetTestGroups request;
    request.set_group_id(groupId);
    APIManager::Instance().Send<pb::SGetTestGroups>(
        request,
        [](const pb::SGetTestGroups& reply) {
            if (!reply.group_ids().empty()) ChangeableConfig::Instance().SetGroupId(reply.group_ids(0));
        },
        [](pb::ErrorCode, const std::string& message, const pb::SGetTestGroups*) {
            DebugUtil::LogError(message);
        });
}

void UpdateGroupsAll(const std::string& groupId) {
    std::string all = Prefs().GetString(kGroupAll);
    // With the commas, so that 1 is not found in 12.
    if ((',' + all + ',').find(',' + groupId + ',') != std::string::npos) return;
    // With "1,12" stored, group 2 gives "1,12,2"; an empty list becomes just "2", without a
    // leading comma.
    all += all.empty() ? groupId : ',' + groupId;
    DebugUtil::Log("ABTest: Add new group:{}, all group:{}", groupId, all);
    Prefs().SetString(kGroupAll, all);
}

}  // namespace

bool ChangeableConfig::FetchDataAsync(bool fetchImmediately, Action completed) {
    IRemoteConfig* service = ReadyService();
    DebugUtil::Log("Firebase RemoteConfig Fetching data...{}", service ? "" : " Firebase Not Inited");
    if (!service) return false;
    // No guard: what is posted ends with the engine, as this object does.
    service->Fetch(fetchImmediately ? std::chrono::hours(0) : kCacheExpiry, [this, completed](FetchEnd end) {
        LogEnd(end);
        // The outcome moves to the main thread before any field changes. `completed` runs after
        // FetchComplete has finished, whether or not the fetch succeeded.
        Engine::Current().Post([this, completed] {
            FetchComplete();
            if (completed) completed();
        });
    });
    return true;
}

void ChangeableConfig::FetchComplete() {
    IRemoteConfig* service = ReadyService();
    if (!service) return;
    // The service's own record decides what happens next; the FetchEnd passed to the callback is
    // only logged.
    const IRemoteConfig::FetchInfo info = service->Info();
    if (info.status == IRemoteConfig::FetchStatus::Pending)
        DebugUtil::Log("Latest Fetch call still pending.");
    if (info.status == IRemoteConfig::FetchStatus::Failure) LogFailure(info);
    if (info.status != IRemoteConfig::FetchStatus::Success) return;

    // Fetched values can be read only once activated, so this must come before OnFetchSuccess
    // reads the group and the flags.
    service->Activate();
    // Set even when the thresholds turn out unreadable; the result of OnFetchSuccess decides only
    // about the log line.
    hasNewRemoteData_ = true;
    if (OnFetchSuccess())
        DebugUtil::Log("Remote data loaded and ready (last fetch time {}).", TimeText(info.fetchTime));
}

bool ChangeableConfig::OnFetchSuccess() {
    // A group already set wins over the remote one. This changes the field alone; SetGroupId
    // writes the preferences that IsTargetPlayer reads.
    groupId_ = GetGroups();
    auto* firebase = Port<IFirebaseTracker>::Get();
    if (firebase && GetRemoteBoolValue("marketing_purchase_probability_most_likely"))
        firebase->LogEvent("prediction_payer");
    if (!groupId_.empty()) RequestTestGroups(groupId_);
    const std::string thresholds = RemoteText("taichi_configs");
    return thresholds.empty() || MergeThresholds(thresholds);
}

bool ChangeableConfig::MergeThresholds(const std::string& text) {
    DebugUtil::Log("taichi config fetched {}", text);
    auto fetched = ParseJsonAs<Thresholds>(text);
    if (!fetched) {
        DebugUtil::LogError("taichi config can't be read and is ignored");
        return false;
    }
    // Replaces a fetched country's whole entry and keeps the countries that the text doesn't name.
    // If US and OTHERS are held and only US arrives, OTHERS stays.
    for (auto& [country, platforms] : *fetched) taichiAC25Configs_[country] = std::move(platforms);
    return true;
}

// Tries the player's country in capitals, then OTHERS, then the built-in row. A stored "de" looks
// for "DE". A country that is found but has no android thresholds goes straight to the built-in
// row, without trying OTHERS.
TaichiAC25Config ChangeableConfig::GetTaichiAC25Config() const {
    const StorageCommon* common = ReadyCommonStorage();
    auto country = taichiAC25Configs_.end();
    if (common && !common->Country().empty()) country = taichiAC25Configs_.find(ToUpper(common->Country()));
    if (country == taichiAC25Configs_.end()) country = taichiAC25Configs_.find("OTHERS");
    if (country != taichiAC25Configs_.end()) {
        const auto android = country->second.find("android");
        if (android != country->second.end() && android->second) return *android->second;
    }
    return {.platform = "android", .country = "OTHERS", .thresholds = {0.97f, 0.64f, 0.46f, 0.35f, 0.26f}};
}

std::string ChangeableConfig::GetGroups() const { return groupId_.empty() ? RemoteText(kGroup) : groupId_; }

void ChangeableConfig::SetGroupId(const std::string& groupId) {
    groupId_ = groupId;
    // Leaving the group keeps the list of past groups and sends nothing to the attribution
    // tracker.
    if (groupId.empty()) return Prefs().DeleteKey(kGroup);

    Prefs().SetString(kGroup, groupId);
    if (auto* attribution = Port<IAttributionTracker>::Get()) {
        attribution->SetPartnerParameter("abtests", groupId);
        DebugUtil::Log("Sync ABTest to adjust {}", groupId);
    }
    UpdateGroupsAll(groupId);
}

bool ChangeableConfig::IsTargetPlayer() const { return !Prefs().GetString(kGroup).empty(); }

std::string ChangeableConfig::GetGroupsAll() const { return Prefs().GetString(kGroupAll); }

std::optional<std::string> ChangeableConfig::AddChangeableConfig(const std::string& key,
                                                                 const std::string& value) {
    // An empty argument leaves an existing default as it was.
    if (key.empty() || value.empty()) return std::nullopt;
    defaults_[key] = value;
    // The remote value wins, so the result may differ from the value just stored.
    return GetRemoteStringValue(key);
}

std::optional<std::string> ChangeableConfig::GetRemoteStringValue(const std::string& key) const {
    if (key.empty()) {
        DebugUtil::LogWarning("ChangeableConfig: key must not be null or empty");
        return std::nullopt;
    }
    // An empty remote text counts as missing, so a key can't be blanked remotely while a local
    // default exists.
    if (std::string remote = RemoteText(key); !remote.empty()) return remote;
    const auto local = defaults_.find(key);
    return local == defaults_.end() ? std::nullopt : std::optional(local->second);
}

bool ChangeableConfig::GetRemoteBoolValue(const std::string& key) const {
    const IRemoteConfig* service = ReadyService();
    return service && service->GetBool(key);
}

}  // namespace brisko
