/*
 * Loads every player file at the start and answers all lookups from memory. Put writes a changed
 * player to disk before updating the map, so a failed write leaves both states in agreement.
 */
#include "localserver/state/player_store.h"

#include <fmt/format.h>

#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"

namespace brisko {
namespace {

constexpr uint64_t kFirstPlayerId = 10001;

}  // namespace

// The fixed key makes equal credentials give equal digests, so a login can be matched by comparing
// them.
std::string Digest(std::string_view credential) {
    return crypto::HexEncode(crypto::HmacSha256("credential", credential));
}

PlayerStore::PlayerStore(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) throw std::system_error(error, "can't write to " + folder_.string());
    for (const fs::path& file : fs::directory_iterator(folder_)) {
        if (file.extension() != ".json") continue;
        const auto player = ParseJsonAs<Player>(ReadFile(file).value_or(""));
        if (!player || player->id == 0) throw std::runtime_error(file.string() + " is damaged");
        // Keyed by the id inside the file, not by the file's name.
        players_[player->id] = *player;
    }
}

// Tries players in ascending id order, so the lowest matching id wins.
const Player* PlayerStore::Find(const std::function<bool(const Player&)>& matches) const {
    for (const auto& [id, player] : players_) {
        if (matches(player)) return &player;
    }
    return nullptr;
}

uint64_t PlayerStore::NextId() const {
    // The map is sorted, so its last key is the highest: after 10005 comes 10006.
    return players_.empty() ? kFirstPlayerId : players_.rbegin()->first + 1;
}

void PlayerStore::Put(const Player& player) {
    if (const auto known = players_.find(player.id); known != players_.end() && known->second == player)
        return;
    const fs::path file = folder_ / fmt::format("{}.json", player.id);
    if (const auto error = WriteFileAtomically(file, JsonText(WriteJson(player))))
        throw std::system_error(error, "can't save the player");
    players_[player.id] = player;
}

}  // namespace brisko
