// The players, each in a file of its own.
#pragma once

#include <functional>
#include <map>

#include "localserver/state/player.h"
#include "platform/base/files.h"

namespace brisko {

// What is kept of a credential.
std::string Digest(std::string_view credential);

class PlayerStore {
public:
    // Throws if the folder can't be made or a file is damaged, rather than forget a player.
    explicit PlayerStore(fs::path folder);

    const std::map<uint64_t, Player>& All() const { return players_; }
    const Player* Find(const std::function<bool(const Player&)>& matches) const;
    uint64_t NextId() const;

    // On disk before it counts. Throws, and changes nothing, if it can't be written.
    void Put(const Player& player);

private:
    fs::path folder_;
    std::map<uint64_t, Player> players_;
};

}  // namespace brisko
