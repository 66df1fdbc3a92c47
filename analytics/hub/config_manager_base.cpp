/*
 * Keeps a module's loaded state and its pin, a record in the common storage that holds the module
 * to one group. The pin is read through GetCache, which removes it once it is outdated or expired,
 * so even a plain getter can change the storage. PrepareTables loads the module through the hub if
 * needed and then lets ProcessCache set or replace the pin; the hub in turn reads the pin to
 * choose the group. Without a common storage the module behaves as if it had no pin.
 */
#include "analytics/hub/config_manager_base.h"

#include "analytics/common_storage.h"
#include "analytics/hub/config_hub_manager.h"
#include "analytics/hub/config_hub_util.h"
#include "platform/engine/time.h"

namespace brisko {
namespace {

using ConfigHubUtil::kNoGroup;

ConfigHubManager& Hub() { return ConfigHubManager::Instance(); }

int64_t AgeMs(const StorageConfigHub& pin) { return Time::UnixMs() - pin.CreateTime(); }

}  // namespace

void ConfigManagerBase::Init() {
    if (!Hub().IsRegistered(*this)) Hub().Register(*this);
    const auto pin = GetCache(false);
    // The pin goes only if neither the group cache nor the packaged rules know its group. HasGroup
    // is asked last because it may have to read the packaged file.
    if (pin && !Hub().CacheExist(pin->Module(), pin->UserGroup()) && !HasGroup(pin->UserGroup()))
        ClearCache(fmt::format("the group({}) is not available, remove it.", pin->UserGroup()));
}

void ConfigManagerBase::Release() {
    if (Hub().IsRegistered(*this)) Hub().Unregister(*this);
}

void ConfigManagerBase::SetLoaded(MetaData metaData, bool isRemote) {
    // Set before the log line, since StatusText prints the current group from metaData_.
    metaData_ = metaData;
    isRemote_ = isRemote;
    ConfigHubUtil::L("InitConfig:{}",
                     StatusText(metaData.versionIOS, metaData.versionAndroid, GetCacheGroupId(false), {}));
}

void ConfigManagerBase::PrepareTables(CacheOperate op, int64_t cacheDurationMs) {
    // Loading has to come first: UseCache pins the metadata of the loaded data, and there is none
    // before a load.
    if (!IsLoaded()) Hub().LoadConfig(Guid());
    ProcessCache(op, cacheDurationMs);
}

std::shared_ptr<const StorageConfigHub> ConfigManagerBase::GetCache(bool log) {
    const StorageCommon* common = ReadyCommonStorage();
    const auto pin = common ? common->ConfigHub.GetOr(Guid()) : nullptr;
    if (!pin) return nullptr;
    // Only the Android version decides: a pin of version 2 goes when the module needs at least 3.
    if (pin->VersionAndroid() < VersionMinAndroid()) {
        ClearCache(fmt::format("version out of date, remove it.(v{} < v{})", pin->VersionAndroid(),
                               VersionMinAndroid()));
        return nullptr;
    }
    // Both values are in milliseconds. With a duration of 60000, an age of 60000 still holds and
    // 60001 removes the pin; a negative duration skips the test.
    if (pin->Duration() > 0 && AgeMs(*pin) > pin->Duration()) {
        ClearCache("version out of time, remove it.");
        return nullptr;
    }
    if (log) ConfigHubUtil::L("load cacheL2:{}", PinText(*pin));
    return pin;
}

// Returns what happened as a text that the debug calls can show. A storage that is not ready gives
// the same text as a missing pin.
std::string ConfigManagerBase::ClearCache(std::string_view reason) {
    StorageCommon* common = ReadyCommonStorage();
    if (!common || !common->ConfigHub.ContainsKey(Guid()))
        return fmt::format("the cacheL2 of {} is not exist", Guid());
    common->ConfigHub.Remove(Guid());
    std::string text = fmt::format("remove cacheL2:[{}] - {}", Guid(), reason);
    ConfigHubUtil::L("{}", text);
    return text;
}

void ConfigManagerBase::ProcessCache(CacheOperate op, int64_t cacheDurationMs) {
    // Read even for None, so that asking for a table also clears away a pin that has run out.
    const bool isPinned = GetCache(false) != nullptr;
    std::optional<MetaData> wanted;
    switch (op) {
        case CacheOperate::None:
            break;
        case CacheOperate::UseCache:
            // An existing pin is left as it is, creation time included, so repeated use does not
            // extend it.
            if (!isPinned) wanted = metaData_;
            break;
        case CacheOperate::UpdateCache:
            ClearCache("remove cache when update it manually.");
            // The hub's GetMetaDataCached describes the assigned group, whereas the method of the
            // same name in this class describes the pin. If the assigned group is not cached, the
            // module's default is pinned instead.
            wanted = Hub().GetMetaDataCached(Guid()).value_or(GetMetaDataDefault());
            break;
        default:
            throw std::out_of_range("op");
    }
    StorageCommon* common = ReadyCommonStorage();
    // UpdateCache has already removed the old pin here, so a duration of 0 leaves the module
    // without one.
    if (!wanted || !common || cacheDurationMs == 0) return;

    const auto pin = std::make_shared<StorageConfigHub>();
    pin->Module.Set(Guid());
    pin->VersionIOS.Set(wanted->versionIOS);
    pin->VersionAndroid.Set(wanted->versionAndroid);
    pin->UserGroup.Set(wanted->groupId);
    pin->CreateTime.Set(Time::UnixMs());
    pin->Duration.Set(cacheDurationMs);
    common->ConfigHub.Set(Guid(), pin);
    ConfigHubUtil::L("save cacheL2:{}", PinText(*pin));
    // UseCache pinned what is already loaded, but UpdateCache may have chosen another group. The
    // reload follows the save because the hub reads the pin to pick the group.
    if (op == CacheOperate::UpdateCache) Hub().LoadConfig(Guid());
}

std::optional<MetaData> ConfigManagerBase::GetMetaDataCached() {
    const auto pin = GetCache(true);
    if (!pin) return std::nullopt;
    return MetaData{pin->VersionIOS(), pin->VersionAndroid(), pin->UserGroup()};
}

int ConfigManagerBase::GetCacheGroupId(bool log) {
    const auto pin = GetCache(log);
    return pin ? pin->UserGroup() : kNoGroup;
}

int64_t ConfigManagerBase::GetCacheCreateTime() {
    const auto pin = GetCache(false);
    return pin ? pin->CreateTime() : -1;
}

bool ConfigManagerBase::IsGroupIdChanged(bool log) {
    const int pinned = GetCacheGroupId(log);
    const int assigned = Hub().GetGroupIdSpecified(Guid());
    // Without a pin or an assignment there is nothing to compare. Pinned 3 and assigned 5 count as
    // changed; pinned 3 and assigned -1 do not.
    if (pinned < 0 || assigned < 0) return false;
    if (log) ConfigHubUtil::L("IsGroupIdChanged:groupIdCached({})/groupIdRemote({})", pinned, assigned);
    return pinned != assigned;
}

std::string ConfigManagerBase::GetCacheString() {
    const auto pin = GetCache(false);
    return pin ? PinText(*pin) : "cache:[null]";
}

std::string ConfigManagerBase::PinText(const StorageConfigHub& pin) const {
    // A duration of 60000 at an age of 15000 shows 45000.
    const std::string left = pin.Duration() < 0 ? "permanent" : std::to_string(pin.Duration() - AgeMs(pin));
    return "cache:" + StatusText(pin.VersionIOS(), pin.VersionAndroid(), pin.UserGroup(), left);
}

std::string ConfigManagerBase::StatusText(int versionIOS, int versionAndroid, int pinnedGroup,
                                          std::string_view left) const {
    // Here "current" is the loaded group, "remote" the assigned one and "cache" the pinned one,
    // with -1 for none.
    return fmt::format("[{} - version<i({})/a({})> group<current({})/remote({})/cache({})>{}]", Guid(),
                       versionIOS, versionAndroid, metaData_ ? metaData_->groupId : kNoGroup,
                       Hub().GetGroupIdSpecified(Guid()), pinnedGroup,
                       left.empty() ? "" : fmt::format(" left<{}>", left));
}

}  // namespace brisko
