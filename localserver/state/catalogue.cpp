/*
 * Holds the list of games in memory and completes it from the stored packages. The constructor
 * reads the list and measures each game; AddGame and AddContent store a zip first and then
 * measure, so that missing figures are taken from the bytes just written. Paths stay relative
 * inside the list, and List turns them into addresses on a copy.
 */
#include "localserver/state/catalogue.h"

#include <set>

#include <fmt/format.h>

#include "platform/crypto/digest.h"
#include "protocol/json_view.h"

namespace brisko {
namespace {

// Scheme "a", version "1.2.0" and zip name "b" give "a/1_2_0/b.zip".
std::string PackagePath(const pb::GameInfo& game) {
    return fmt::format("{}/{}/{}.zip", game.scheme(), ReplaceAll(game.version(), ".", "_"), game.zip_name());
}

std::string ContentPath(const std::string& scheme, const std::string& id) {
    return fmt::format("content/{}/{}.zip", scheme, id);
}

std::string Md5Of(const fs::path& file) { return crypto::Md5HexOfFile(file).value(); }

}  // namespace

Catalogue::Catalogue(const ResourceFolder& resources) : resources_(resources) {
    const fs::path file = resources.Find("catalogue.json");
    const auto view = ParseJson(ReadFile(file).value_or(""));
    // Stays as the message when parsing fails, since FromJsonView is then not called.
    std::string error = "not JSON";
    if (!view || !FromJsonView(*view, list_, &error)) throw std::runtime_error(file.string() + ": " + error);

    std::set<uint64_t> ids;
    std::set<std::string> schemes;
    for (pb::GameInfo& game : *list_.mutable_game_list()) {
        if (!ids.insert(game.id()).second || !schemes.insert(game.scheme()).second)
            throw std::runtime_error(
                fmt::format("{}: {} repeats an id or a scheme", file.string(), game.scheme()));
        Measure(game);
    }
}

// Fills only what is empty: a checksum or size that the list already states is kept.
void Catalogue::Measure(pb::GameInfo& game) const {
    if (game.md5().empty()) game.set_md5(Md5Of(resources_.Find(PackagePath(game))));
    // Rounds up to whole KiB: 1 to 1024 bytes give 1, and 1025 give 2.
    if (game.size() == 0) game.set_size((fs::file_size(resources_.Find(PackagePath(game))) + 1023) / 1024);
    for (pb::DLCInfo& content : *game.mutable_dlc_list()) {
        // A content with a path counts as measured, so AddContent clears the path to have it done
        // again.
        if (!content.url().empty()) continue;
        content.set_url(ContentPath(game.scheme(), content.id()));
        content.set_md5(Md5Of(resources_.Find(content.url())));
    }
}

pb::SGetGameList Catalogue::List(const std::string& resourceUrl) const {
    const auto resolve = [&](std::string* url) {
        // Empty values and full addresses with a "://" pass unchanged.
        if (!url->empty() && url->find("://") == url->npos) url->insert(0, resourceUrl);
    };
    pb::SGetGameList list = list_;
    for (pb::GameInfo& game : *list.mutable_game_list()) {
        resolve(game.mutable_icon());
        resolve(game.mutable_banner());
        for (pb::DLCInfo& content : *game.mutable_dlc_list()) resolve(content.mutable_url());
    }
    return list;
}

pb::GameInfo* Catalogue::FindGame(const std::string& scheme) {
    for (pb::GameInfo& game : *list_.mutable_game_list()) {
        if (game.scheme() == scheme) return &game;
    }
    return nullptr;
}

pb::GameInfo& Catalogue::Game(const std::string& scheme) {
    if (pb::GameInfo* game = FindGame(scheme)) return *game;
    throw std::out_of_range("the catalogue has no game " + scheme);
}

const pb::GameInfo& Catalogue::AddGame(pb::GameInfo game, std::string_view zip) {
    pb::GameInfo* listed = FindGame(game.scheme());
    if (game.id() == 0) {
        // Raises the id from 0 to the highest one listed. A known scheme then takes back its own
        // id, and a new one gets the next: after 3 and 7 comes 8.
        for (const pb::GameInfo& other : list_.game_list()) game.set_id(std::max(game.id(), other.id()));
        game.set_id(listed ? listed->id() : game.id() + 1);
    }
    if (game.name().empty()) game.set_name(game.scheme());
    if (game.zip_name().empty()) game.set_zip_name(game.scheme());
    if (game.version().empty()) game.set_version("1.0.0");
    resources_.Put(PackagePath(game), zip);
    Measure(game);
    // Comes last, so a throw while storing or measuring leaves the list as it was. A listed game
    // is replaced whole, its contents included.
    return *(listed ? listed : list_.add_game_list()) = std::move(game);
}

void Catalogue::AddContent(const std::string& scheme, const std::string& id, std::string_view zip) {
    pb::GameInfo& game = Game(scheme);
    resources_.Put(ContentPath(scheme, id), zip);
    auto& contents = *game.mutable_dlc_list();
    const auto listed = std::find_if(contents.begin(), contents.end(), [&](auto& c) { return c.id() == id; });
    pb::DLCInfo& content = listed == contents.end() ? *contents.Add() : *listed;
    content.set_id(id);
    // Without this, Measure would skip a replaced content and keep its old checksum.
    content.clear_url();
    Measure(game);
}

}  // namespace brisko
