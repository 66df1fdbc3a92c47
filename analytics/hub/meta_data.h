// The description of one group's configuration.
#pragma once

#include <string>

#include <fmt/format.h>

namespace brisko {

struct MetaData {
    // Stored and shown, but only the Android version is ever compared.
    int versionIOS = 0;
    int versionAndroid = 0;
    int groupId = 0;

    bool operator==(const MetaData&) const = default;

    std::string ToString() const {
        return fmt::format("(ios<{}> android<{}> group<{}>)", versionIOS, versionAndroid, groupId);
    }

    void Members(auto&& member) {
        member("VersionIOS", versionIOS);
        member("VersionAndroid", versionAndroid);
        member("GroupId", groupId);
    }
};

}  // namespace brisko
