// The hub's first-level cache: every group received for a module, enciphered in the preferences.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "analytics/hub/meta_data.h"

namespace brisko {

struct CacheGroup {
    MetaData metaData;
    std::string jsonData;

    std::string GetString(bool withJson) const;

    void Members(auto&& member) {
        member("MetaData", metaData);
        member("JsonData", jsonData);
    }
};

struct CacheModule {
    std::string guid;
    // The group that the last full fetch assigned to the player.
    int groupIdSpecified = 0;
    std::map<int, CacheGroup> groups;

    const CacheGroup* Find(int groupId) const;
    std::string GetString(bool withJson) const;

    void Members(auto&& member) {
        member("Guid", guid);
        member("GroupIdSpecified", groupIdSpecified);
        member("Groups", groups);
    }
};

// Its pointers are good until the next Get, Update or Clear.
class GroupCache {
public:
    // Null also for a stored cache that can't be read.
    const CacheModule* Module(const std::string& guid);

    // A negative id stands for the assigned group. A group below `minVersion` takes the module's whole
    // cache with it.
    const CacheGroup* Get(const std::string& guid, int minVersion, int groupId, bool log);

    // Refuses an empty text, and a version below the minimum or below the cached one.
    bool Update(const std::string& guid, int minVersion, const CacheGroup& group, bool isAssigned);

    void Clear(const std::string& guid, std::string_view reason);

private:
    std::map<std::string, CacheModule> modules_;
};

}  // namespace brisko
