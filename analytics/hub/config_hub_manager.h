// The backend puts each player in one group per configuration module and serves each group its own
// text. The hub fetches and caches those texts, and decides which one each module loads.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/hub/group_cache.h"
#include "framework/core/manager.h"
#include "protocol/messages.h"

namespace CorvaneSDK::Network::API::Protocol {
class SGetSegmentationConfig;
}

namespace brisko {

class ConfigManagerBase;

class ConfigHubManager : public Manager<ConfigHubManager> {
public:
    // Whether a login starts a fetch.
    bool AutoSync = false;

    // Loads every module from what is at hand, then fetches them all.
    void Init();
    void OnLoginSuccess();
    // Fetches the pinned groups that the cache lacks.
    void CheckRemoteConfig();

    // A module stays alive while it is registered.
    void Register(ConfigManagerBase& module);
    void Unregister(const ConfigManagerBase& module);
    bool IsRegistered(const ConfigManagerBase& module) const;

    void LoadConfig(const std::string& guid);
    // Module id to current group id, for the modules that have loaded.
    std::map<std::string, std::string> GetStatusInfo() const;

    bool CacheExist(const std::string& guid, int groupId);
    // Of the assigned group.
    std::optional<MetaData> GetMetaDataCached(const std::string& guid);
    // The assigned group; -1 without a cache.
    int GetGroupIdSpecified(const std::string& guid);

    // For a debug panel. L1 is the group cache and L2 the pins; an index counts modules from 0, and one
    // that names none means all of them.
    std::string DebugCacheGetRemote();
    std::string DebugGroupList() const;
    std::string DebugCacheL1List(bool cacheStatus);
    std::string DebugCacheL1Get(int index);
    std::string DebugCacheL1ClearAll();
    std::string DebugCacheL1Clear(int index);
    std::string DebugCacheL2Get(int index);
    std::string DebugCacheL2Clear(int index);

private:
    ConfigManagerBase* Find(const std::string& guid) const;
    ConfigManagerBase* At(int index) const;
    void Load(ConfigManagerBase& module, bool log);
    void FetchAll();
    void OnRemoteResponse(const pb::SGetSegmentationConfig& response, bool isFullFetch);

    // In registration order.
    std::vector<ConfigManagerBase*> modules_;
    GroupCache cache_;
};

}  // namespace brisko
