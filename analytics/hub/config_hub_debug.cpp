// What ConfigHubManager offers a debug panel.
#include "analytics/hub/config_hub_manager.h"
#include "analytics/hub/config_hub_util.h"
#include "analytics/hub/config_manager_base.h"

namespace brisko {
namespace {

// Builds one line per module, such as "0 - [adconfig]:cached", where describe supplies what
// follows the bracket. The leading number is the index that the other debug calls take.
std::string ListModules(const std::vector<ConfigManagerBase*>& modules, auto describe) {
    std::string text = "Modules:\n";
    for (size_t i = 0; i < modules.size(); ++i)
        text += fmt::format("{} - [{}]{}\n", i, modules[i]->Guid(), describe(*modules[i]));
    return text;
}

}  // namespace

// A negative index or one past the end gives null, which the callers turn into a list or an action
// on all modules. std::ssize is signed, so the index is not converted to unsigned in the
// comparison.
ConfigManagerBase* ConfigHubManager::At(int index) const {
    return index >= 0 && index < std::ssize(modules_) ? modules_[index] : nullptr;
}

// The answer goes to OnRemoteResponse; "ok" says only that the fetch was requested.
std::string ConfigHubManager::DebugCacheGetRemote() {
    FetchAll();
    return "ok";
}

std::string ConfigHubManager::DebugGroupList() const {
    return ListModules(modules_, [](const ConfigManagerBase& module) {
        return ':' + (module.IsLoaded() ? module.GetMetaData()->ToString() : "");
    });
}

// The lookup also goes to the preferences, so a module counts as cached even if its texts were not
// in memory yet. Without cacheStatus the list shows just indices and ids.
std::string ConfigHubManager::DebugCacheL1List(bool cacheStatus) {
    return ListModules(modules_, [&](const ConfigManagerBase& module) {
        if (!cacheStatus) return "";
        return cache_.Module(module.Guid()) ? ":cached" : ":null";
    });
}

std::string ConfigHubManager::DebugCacheL1Get(int index) {
    const ConfigManagerBase* module = At(index);
    if (!module) return DebugCacheL1List(true);
    const CacheModule* cached = cache_.Module(module->Guid());
    if (!cached) return fmt::format("[{}] - null", module->Guid());
    const std::string text = cached->GetString(true);
    // The log gets the full text, while the panel gets the shortened one.
    ConfigHubUtil::L("{}", text);
    return ConfigHubUtil::DebugString(text);
}

// Drops the cached texts but not the tables that a module has already loaded; those stay until its
// next load.
std::string ConfigHubManager::DebugCacheL1ClearAll() {
    for (const ConfigManagerBase* module : modules_) cache_.Clear(module->Guid(), "debug clear all");
    return "L1 all cleared";
}

std::string ConfigHubManager::DebugCacheL1Clear(int index) {
    const ConfigManagerBase* module = At(index);
    if (!module) return DebugCacheL1ClearAll();
    cache_.Clear(module->Guid(), fmt::format("debug clear {}", index));
    return fmt::format("[{}] cleared!", module->Guid());
}

std::string ConfigHubManager::DebugCacheL2Get(int index) {
    ConfigManagerBase* module = At(index);
    return module ? module->GetCacheString() : DebugCacheL1List(false);
}

std::string ConfigHubManager::DebugCacheL2Clear(int index) {
    if (ConfigManagerBase* module = At(index)) return module->DebugCacheClear();
    std::string text;
    for (ConfigManagerBase* module : modules_) text += module->DebugCacheClear() + '\n';
    return text;
}

}  // namespace brisko
