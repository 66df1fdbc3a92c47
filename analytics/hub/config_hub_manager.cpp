/*
 * Decides which group's text each registered module loads, and keeps those texts up to date. Init
 * loads the modules from local data, then asks the backend for the assigned groups;
 * OnRemoteResponse stores the answers in the GroupCache and reloads the modules concerned. After a
 * full fetch, CheckRemoteConfig asks for pinned groups that the cache still lacks, and their
 * answers come back through the same handler. Init reaches only the modules registered before it,
 * and all lookups go by guid.
 */
#include "analytics/hub/config_hub_manager.h"

#include "analytics/hub/config_hub_util.h"
#include "analytics/hub/config_manager_base.h"
#include "analytics/hub/user_group_config_manager.h"
#include "framework/events/event_manager.h"
#include "framework/events/sdk_events.h"
#include "protocol/map_field.h"

namespace brisko {

void ConfigHubManager::Init() {
    // Loading comes first so that the modules can work with local data however long the backend
    // takes.
    for (ConfigManagerBase* module : modules_) Load(*module, true);
    FetchAll();
}

void ConfigHubManager::OnLoginSuccess() {
    if (AutoSync) FetchAll();
}

// Modules are told apart by guid, so a second object with the same guid is refused and the first
// one stays.
void ConfigHubManager::Register(ConfigManagerBase& module) {
    if (IsRegistered(module)) return ConfigHubUtil::E("register {} to config hub repeated.", module.Guid());
    modules_.push_back(&module);
}

void ConfigHubManager::Unregister(const ConfigManagerBase& module) {
    // For an unknown guid Find gives null, which is never in the list, so nothing is erased and
    // the error is logged.
    if (std::erase(modules_, Find(module.Guid())) == 0)
        ConfigHubUtil::E("unregister {} from config hub cannot be found.", module.Guid());
}

bool ConfigHubManager::IsRegistered(const ConfigManagerBase& module) const { return Find(module.Guid()); }

ConfigManagerBase* ConfigHubManager::Find(const std::string& guid) const {
    const auto found = std::ranges::find(modules_, guid, &ConfigManagerBase::Guid);
    return found == modules_.end() ? nullptr : *found;
}

void ConfigHubManager::LoadConfig(const std::string& guid) {
    if (ConfigManagerBase* module = Find(guid)) Load(*module, true);
}

// A pinned group that is not cached gives the packaged data, never the assigned group.
void ConfigHubManager::Load(ConfigManagerBase& module, bool log) {
    // Without a pin this is -1, which the cache takes as a request for the assigned group.
    const int wanted = module.GetCacheGroupId(log);
    if (const CacheGroup* group = cache_.Get(module.Guid(), module.VersionMinAndroid(), wanted, log)) {
        module.InitConfig(group->metaData, group->jsonData);
    } else {
        module.InitConfig(std::nullopt, {});
    }
}

std::map<std::string, std::string> ConfigHubManager::GetStatusInfo() const {
    std::map<std::string, std::string> groups;
    for (const ConfigManagerBase* module : modules_) {
        if (const auto& loaded = module->GetMetaData())
            groups[module->Guid()] = std::to_string(loaded->groupId);
    }
    return groups;
}

bool ConfigHubManager::CacheExist(const std::string& guid, int groupId) {
    const CacheModule* cached = cache_.Module(guid);
    return cached && cached->Find(groupId);
}

std::optional<MetaData> ConfigHubManager::GetMetaDataCached(const std::string& guid) {
    // A module that is not registered gives nothing, even if its texts are still cached.
    const CacheModule* cached = Find(guid) ? cache_.Module(guid) : nullptr;
    const CacheGroup* group = cached ? cached->Find(cached->groupIdSpecified) : nullptr;
    return group ? std::optional(group->metaData) : std::nullopt;
}

int ConfigHubManager::GetGroupIdSpecified(const std::string& guid) {
    const CacheModule* cached = cache_.Module(guid);
    return cached ? cached->groupIdSpecified : ConfigHubUtil::kNoGroup;
}

void ConfigHubManager::FetchAll() {
    std::vector<std::string> guids;
    for (const ConfigManagerBase* module : modules_) guids.push_back(module->Guid());
    UserGroupConfigManager::Request(guids, Guard([this](const pb::SGetSegmentationConfig* response) {
                                        if (response) OnRemoteResponse(*response, true);
                                    }));
}

void ConfigHubManager::CheckRemoteConfig() {
    UserGroupConfigManager::WantedGroups missing;
    for (ConfigManagerBase* module : modules_) {
        // Reading the pin also removes it if it has expired, so an expired pin is not requested.
        const int pinned = module->GetCacheGroupId(false);
        if (pinned >= 0 && !CacheExist(module->Guid(), pinned)) missing.emplace_back(module->Guid(), pinned);
    }
    UserGroupConfigManager::Request(missing, Guard([this](const pb::SGetSegmentationConfig* response) {
                                        if (response) OnRemoteResponse(*response, false);
                                    }));
}

// An entry counts only if it has a version and its module is registered. isFullFetch tells whether
// the groups are the player's assigned ones, or pinned ones that must not replace the assignment.
void ConfigHubManager::OnRemoteResponse(const pb::SGetSegmentationConfig& response, bool isFullFetch) {
    for (const auto& answered : response.group_id_data()) {
        const std::string& guid = answered.key();
        const auto* versions = MapFind(response.version_code(), guid);
        if (!versions) continue;
        ConfigManagerBase* module = Find(guid);
        if (!module) {
            ConfigHubUtil::E("the {} is unregister when initial from server.", guid);
            continue;
        }
        // A missing text becomes an empty one, which Update turns down, so neither the cache nor
        // the module changes.
        const auto* text = MapFind(response.config_data(), guid);
        const CacheGroup group{
            .metaData = {.versionIOS = static_cast<int>(versions->value().ios_version()),
                         .versionAndroid = static_cast<int>(versions->value().android_version()),
                         .groupId = static_cast<int>(answered.value())},
            .jsonData = text ? text->value() : ""};
        // Load picks the group anew and need not take this one. With a pin on 3 and an answer for
        // the assigned group 5, group 5 is cached but the module loads 3, or its packaged data
        // until 3 has arrived.
        if (cache_.Update(guid, module->VersionMinAndroid(), group, isFullFetch)) Load(*module, false);
    }
    // Fires for every answer that gets here, even if no module was reloaded, and before the
    // missing pinned groups are requested.
    EventManager::Instance().Trigger<ConfigHubUpdatedEvent>().Trigger();
    // Only a full fetch leads to the second request, so a pinned group that the backend does not
    // deliver cannot start an endless chain.
    if (isFullFetch) CheckRemoteConfig();
}

}  // namespace brisko
