// The remote configuration's values, and the player's A/B group.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace brisko {

// The ad revenue of one day, in US dollars, at which the milestone events fire.
struct TaichiAC25Config {
    std::string appName;
    std::string platform;
    std::string country;
    std::vector<float> thresholds;

    void Members(auto&& member) {
        member("app_name", appName);
        member("platform", platform);
        member("country", country);
        member("thresholds", thresholds);
    }
};

// Instance and FetchDataAsync are for any thread. The outcome of a fetch is handled on the main thread,
// to which everything else belongs, so a fetch can't cross a login.
class ChangeableConfig {
public:
    static ChangeableConfig& Instance() { return Engine::Current().Slot<ChangeableConfig>(); }

    // False, and `completed` is never called, while Firebase is not ready.
    bool FetchDataAsync(bool fetchImmediately, Action completed = {});
    bool HasNewRemoteData() const { return hasNewRemoteData_; }
    void SetHasNewRemoteData(bool hasNew) { hasNewRemoteData_ = hasNew; }

    // The group that was set, or else the remote value.
    std::string GetGroups() const;
    // An empty id takes the player out of any group.
    void SetGroupId(const std::string& groupId);
    // Whether analytics events carry the group.
    bool IsTargetPlayer() const;
    // Every group that the player has been in, joined with commas.
    std::string GetGroupsAll() const;
    const std::string& GetServerAdjustedGroup() const { return groupId_; }

    TaichiAC25Config GetTaichiAC25Config() const;

    bool EnableDefaultConfig() const { return true; }
    // Stores a local default, and gives the key's value. Nothing if either argument is empty.
    std::optional<std::string> AddChangeableConfig(const std::string& key, const std::string& value);
    // The remote value, or else the local default.
    std::optional<std::string> GetRemoteStringValue(const std::string& key) const;
    // False while Firebase is not ready.
    bool GetRemoteBoolValue(const std::string& key) const;

private:
    using Thresholds = std::map<std::string, std::map<std::string, std::optional<TaichiAC25Config>>>;

    void FetchComplete();
    bool OnFetchSuccess();
    bool MergeThresholds(const std::string& text);

    std::string groupId_;
    bool hasNewRemoteData_ = false;
    std::map<std::string, std::string> defaults_;
    // By country, then by platform.
    Thresholds taichiAC25Configs_;
};

}  // namespace brisko
