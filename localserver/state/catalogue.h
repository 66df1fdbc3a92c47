// The games on offer. Sizes and checksums come from the very files that are served.
#pragma once

#include <string>

#include "localserver/state/resource_folder.h"
#include "proto/brisko_api.pb.h"
#include "protocol/messages.h"

namespace brisko {

class Catalogue {
public:
    // Reads "catalogue.json". Throws if it is malformed, repeats an id or a scheme, or lacks a package.
    explicit Catalogue(const ResourceFolder& resources);

    // With every picture and content path turned into an address below `resourceUrl`.
    pb::SGetGameList List(const std::string& resourceUrl) const;

    // Throws std::out_of_range for a scheme that is not listed.
    pb::GameInfo& Game(const std::string& scheme);
    const pb::GameInfo& AddGame(pb::GameInfo game, std::string_view zip);
    void AddContent(const std::string& scheme, const std::string& id, std::string_view zip);

private:
    pb::GameInfo* FindGame(const std::string& scheme);
    void Measure(pb::GameInfo& game) const;

    const ResourceFolder& resources_;
    pb::SGetGameList list_;
};

}  // namespace brisko
