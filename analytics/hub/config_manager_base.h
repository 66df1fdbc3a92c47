// The base of the hub's configuration modules. It looks after the module's pin, which fixes it to one
// group and travels with the cloud save.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/hub/config_hub_util.h"
#include "analytics/hub/meta_data.h"
#include "platform/base/json.h"

namespace brisko {

class StorageConfigHub;

// What asking for a table does to the pin.
enum class CacheOperate {
    None = 0,
    UseCache = 1,     // Pins the current group, unless there is a pin.
    UpdateCache = 2,  // Pins the assigned group in place of any other, and reloads.
};

class ConfigManagerBase {
public:
    virtual ~ConfigManagerBase() = default;

    virtual std::string Guid() const = 0;
    virtual int VersionMinIOS() const = 0;
    virtual int VersionMinAndroid() const = 0;
    // The names of its tables.
    virtual std::vector<std::string> SubModules() const = 0;
    virtual bool CheckTable(const Json& table) const = 0;
    // Whether the packaged rules know the group.
    virtual bool HasGroup(int groupId) = 0;
    // Loads a group's text, or the packaged data when there is none or it is unusable.
    virtual void InitConfig(std::optional<MetaData> metaData, const std::string& jsonData) = 0;
    virtual MetaData GetMetaDataDefault() const {
        return {VersionMinIOS(), VersionMinAndroid(), ConfigHubUtil::kDefaultGroupId};
    }

    // Registers with the hub, and drops a pin on a group that nobody knows.
    void Init();
    void Release();

    // Of the loaded data.
    const std::optional<MetaData>& GetMetaData() const { return metaData_; }
    bool IsLoaded() const { return metaData_.has_value(); }
    bool IsRemote() const { return isRemote_; }

    // These read the pin, and remove one that has expired or is out of date. Without one: nothing, or -1.
    std::optional<MetaData> GetMetaDataCached();
    int GetCacheGroupId(bool log);
    int64_t GetCacheCreateTime();
    // Whether the pinned group differs from the assigned one.
    bool IsGroupIdChanged(bool log);

    std::string GetCacheString();
    std::string DebugCacheClear() { return ClearCache("from debug"); }

protected:
    // What a module does before it hands out a table. A negative duration pins for good, and 0 not at all.
    void PrepareTables(CacheOperate op, int64_t cacheDurationMs);
    void SetLoaded(MetaData metaData, bool isRemote);

private:
    std::shared_ptr<const StorageConfigHub> GetCache(bool log);
    void ProcessCache(CacheOperate op, int64_t cacheDurationMs);
    std::string ClearCache(std::string_view reason);
    std::string PinText(const StorageConfigHub& pin) const;
    std::string StatusText(int versionIOS, int versionAndroid, int pinnedGroup, std::string_view left) const;

    std::optional<MetaData> metaData_;
    bool isRemote_ = false;
};

}  // namespace brisko
