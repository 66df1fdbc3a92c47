/*
 * Serves test files over local HTTP with faults on demand, and turns queued analytics into short
 * strings to compare. The listener calls Answer on its own thread while the test sets faults and
 * reads the request list, so one mutex guards both. InstallTest points the app at this server and
 * seeds an empty game list before a test body runs.
 */
#include "tests/gamehost/install_test.h"

#include <set>

#include <fmt/ranges.h>

#include "analytics/events/bi_manager.h"
#include "analytics/events/tn_bi.h"
#include "gamehost/catalogue/version_manager.h"
#include "protocol/codec.h"
#include "protocol/names.h"

namespace brisko {

std::string ResourceServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}/{}", listener_.Port(), path);
}

void ResourceServer::SetFault(Fault fault) {
    std::scoped_lock lock(mutex_);
    fault_ = std::move(fault);
}

std::vector<std::string> ResourceServer::Requests() const {
    std::scoped_lock lock(mutex_);
    return requests_;
}

ResourceServer::Fault ResourceServer::CutAfter(uint64_t bytes, int times) {
    // The set lives in the returned closure and remembers which ranges were cut. With times at 1,
    // bytes=0-9 is cut on every repeat, while a later bytes=5-9 finds the set full and is served
    // whole. Requests without a range pass.
    return
        [bytes, times, cut = std::set<std::string>()](const HttpIncoming& request, HttpReply& reply) mutable {
            const auto range = request.headers.Find("Range");
            if (range && std::ssize(cut) < times) cut.insert(*range);
            if (range && cut.contains(*range)) reply.interruption = {.afterBodyBytes = bytes};
        };
}

ResourceServer::Fault ResourceServer::Stall() {
    // The closure shares ownership of the flag. Nothing sets it back, so after Release a new Stall
    // holds nothing.
    return [released = released_](const HttpIncoming& request, HttpReply& reply) {
        if (request.method != "GET") return;
        reply.interruption = {.afterBodyBytes = 1, .resumeWhen = [released] { return released->load(); }};
    };
}

HttpReply ResourceServer::Answer(const HttpIncoming& request) {
    const auto range = request.headers.Find("Range");
    const auto file = HttpFile::OpenInside(folder_.Path(), request.path.substr(1));
    HttpReply reply = file ? HttpReply::FromFile(*file, range) : HttpReply{.status = 404, .body = "missing"};

    // The fault runs under the lock, which also protects any state it keeps. The request is
    // recorded first, so a cut one is listed too.
    std::scoped_lock lock(mutex_);
    requests_.push_back(request.method + " " + request.path + (range ? " " + *range : ""));
    if (fault_) fault_(request, reply);
    return reply;
}

InstallTest::InstallTest() {
    Set("Res_Server_URL_Beta", server.Url());
    SeedGames({});
}

GameVersionInfo InstallTest::Puzzle(const std::string& version, bool inPacket) {
    return {.id = 7,
            .name = "Puzzle",
            .scheme = "puzzle",
            .version = version,
            .zipName = "pzl",
            .inPacket = inPacket};
}

void InstallTest::SeedGames(std::vector<GameVersionInfo> games) {
    GameVersionList list;
    list.gameList = std::move(games);
    AddResource("Config/gamelist.json", JsonText(WriteJson(list)));
}

InstallTest::Catalogue& InstallTest::Offer(const GameVersionInfo& game) {
    Catalogue& catalogue = Port<IGameCatalogue>::Plug<Catalogue>();
    // Until emplace runs, the optional is empty and FetchedGameList returns null.
    catalogue.games.emplace().gameList = {game};
    return catalogue;
}

void InstallTest::MarkUnpacked(const GameVersionInfo& game) {
    Write(PathsOf(game).marker, "");
    VersionManager::Instance().RefreshGameVersionData(game);
}

fs::path InstallTest::Write(const fs::path& path, std::string_view bytes) {
    // The / operator drops the root when path is absolute, so a full path works as well as a
    // relative one.
    return temp.Write(GamePaths::Root() / path, bytes);
}

std::vector<std::string> InstallTest::ProductEvents() {
    std::vector<std::string> names;
    for (const auto& event : BIManager::Instance().Queue().Waiting()) {
        if (event->payload_type() != TnBI::kPayloadType) continue;
        const std::string name = Json::parse(event->payload()).at("gameEvent").at("gameEventType");
        names.push_back(ReplaceAll(name, "GAME_EVENT_", ""));
    }
    return names;
}

std::vector<std::string> InstallTest::CommonEvents() {
    std::vector<std::string> texts;
    for (const auto& event : BIManager::Instance().Queue().Waiting()) {
        // Payloads are sorted out by decoding them: those that fail or hold another event are
        // skipped.
        const auto common = Decode<pb::BiEventCommon>(event->payload());
        if (!common || !common->has_common_game_event()) continue;
        const auto& game = common->common_game_event();
        const std::string name =
            ReplaceAll(SchemaName(game.common_game_event_type()), "COMMON_GAME_EVENT_TYPE_", "");
        // An event without params keeps a space after its name.
        texts.push_back(fmt::format("{} {}", name, fmt::join(game.params(), " ")));
    }
    return texts;
}

}  // namespace brisko
