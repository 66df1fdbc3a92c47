/*
 * Holds each module's configuration texts by group, in memory and as encrypted text in the
 * preferences. Module brings a stored module into memory when it is first asked for, and Get and
 * Update build on that. Update writes the whole module back after each accepted group, and Clear
 * removes both copies. The pointers from Module and Get lead into the held modules, so they must
 * not be used after a Clear of that guid.
 */
#include "analytics/hub/group_cache.h"

#include "analytics/hub/config_hub_util.h"
#include "framework/data/rijndael_manager.h"
#include "platform/base/json.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/preferences.h"

namespace brisko {
namespace {

// Whether `stored` has a value for every member, at any depth, that `complete` has.
bool HasAllMembers(const Json& stored, const Json& complete) {
    // Anything but an object, arrays included, passes without a look inside.
    if (!complete.is_object()) return true;
    for (const auto& member : complete.items()) {
        const Json* found = FindMember(stored, member.key());
        if (!found || found->is_null() || !HasAllMembers(*found, member.value())) return false;
    }
    return true;
}

std::optional<CacheModule> ReadStoredModule(const std::string& guid) {
    const auto bytes = crypto::Base64Decode(Prefs().GetString(ConfigHubUtil::GetCacheModuleKey(guid)));
    // No text, or one that is no Base64, means no cache and is not logged.
    if (!bytes || bytes->empty()) return std::nullopt;
    try {
        // value() throws when the decrypted text is no JSON, so that case ends in the handler
        // below.
        const Json stored = ParseJson(RijndaelManager::Instance().DecryptStringFromBytes(*bytes)).value();
        CacheModule module;
        ReadJson(stored, module);
        // Writing the module back yields the fields that the type has now, so a stored text that
        // lacks one is ignored rather than used with defaults.
        if (HasAllMembers(stored, WriteJson(module))) return module;
    } catch (const std::exception& error) {
        ConfigHubUtil::E("unreadable cacheL1:[{}] - {}", guid, error.what());
    }
    return std::nullopt;
}

void StoreModule(const std::string& guid, const CacheModule& module) {
    // The steps mirror ReadStoredModule, so the two must change together. Base64 turns the
    // encrypted bytes into text that a string preference can hold.
    const std::string bytes = RijndaelManager::Instance().EncryptStringToBytes(JsonText(WriteJson(module)));
    Prefs().SetString(ConfigHubUtil::GetCacheModuleKey(guid), crypto::Base64Encode(bytes));
}

}  // namespace

std::string CacheGroup::GetString(bool withJson) const {
    return fmt::format("{} {}", metaData.ToString(), withJson ? "json:\n" + jsonData : "");
}

const CacheGroup* CacheModule::Find(int groupId) const {
    const auto found = groups.find(groupId);
    return found == groups.end() ? nullptr : &found->second;
}

std::string CacheModule::GetString(bool withJson) const {
    std::string text = fmt::format("[{}]\n", guid);
    for (const auto& [id, group] : groups) text += group.GetString(withJson) + '\n';
    return text;
}

const CacheModule* GroupCache::Module(const std::string& guid) {
    if (const auto held = modules_.find(guid); held != modules_.end()) return &held->second;
    // A failed read is not remembered, so the next call tries the preferences again.
    auto stored = ReadStoredModule(guid);
    return stored ? &(modules_[guid] = std::move(*stored)) : nullptr;
}

const CacheGroup* GroupCache::Get(const std::string& guid, int minVersion, int groupId, bool log) {
    const CacheModule* module = Module(guid);
    // A negative id asks for the assigned group.
    const CacheGroup* group =
        module ? module->Find(groupId < 0 ? module->groupIdSpecified : groupId) : nullptr;
    if (!group) return nullptr;
    if (group->metaData.versionAndroid < minVersion) {
        // One outdated group costs the module its whole cache, the other groups and the assignment
        // included. With a minimum of 3, asking for a group of version 2 does this.
        Clear(guid,
              fmt::format("version out of date.(v{} < v{})", group->metaData.versionAndroid, minVersion));
        return nullptr;
    }
    if (log) ConfigHubUtil::L("load cacheL1:[{}] - {}", guid, group->GetString(true));
    return group;
}

bool GroupCache::Update(const std::string& guid, int minVersion, const CacheGroup& group, bool isAssigned) {
    const MetaData& received = group.metaData;
    if (group.jsonData.empty() || received.versionAndroid < minVersion) return false;
    // Get also brings the stored module into memory. Without that, modules_[guid] below could
    // start out empty, and StoreModule would overwrite the other stored groups.
    const CacheGroup* cached = Get(guid, minVersion, received.groupId, false);
    // An equal version replaces the cached text: against a cached 4, a received 4 is taken and a 3
    // is refused.
    if (cached && cached->metaData.versionAndroid > received.versionAndroid) return false;

    CacheModule& module = modules_[guid];
    module.guid = guid;
    module.groups[received.groupId] = group;
    // A pinned group is cached beside the assigned one without becoming it.
    if (isAssigned) module.groupIdSpecified = received.groupId;
    StoreModule(guid, module);
    ConfigHubUtil::L("save cacheL1:[{}] - groupIdSpecified:{}, group:{}", guid, module.groupIdSpecified,
                     group.GetString(true));
    return true;
}

void GroupCache::Clear(const std::string& guid, std::string_view reason) {
    // Both copies have to go, since Module would otherwise read the stored one back.
    modules_.erase(guid);
    Prefs().DeleteKey(ConfigHubUtil::GetCacheModuleKey(guid));
    ConfigHubUtil::L("remove cacheL1:[{}] - {}", guid, reason);
}

}  // namespace brisko
