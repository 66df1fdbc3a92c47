// The route table: where each request type goes, and on what terms.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string_view>

namespace brisko {

struct APIEntry {
    std::string_view uri = "/";
    std::string_view method = "POST";  // Travels in a header; the HTTP method is always POST.
    std::string_view scheme = "https";
    int timeout = 10;  // Seconds.
    bool gzip = false;
    bool ignoreAuth = false;

    bool PrefersPushChannel() const { return scheme == "ws" || scheme == "wss"; }
};

struct APIRoute {
    std::string_view request;
    APIEntry entry;
};

class APIConfig {
public:
    // The base routes and the set called `setName`; every set if that is empty.
    explicit APIConfig(std::string_view setName);

    // Adds a set, whose texts must outlive the table. Throws if a request type has a route already.
    void Load(std::span<const APIRoute> routes);

    const APIEntry* Find(std::string_view request) const;
    const std::map<std::string_view, APIEntry>& APIEntries() const { return entries_; }

private:
    std::map<std::string_view, APIEntry> entries_;
};

}  // namespace brisko
