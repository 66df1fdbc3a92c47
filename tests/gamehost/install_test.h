// The fixture for getting games onto the device: a resource server that can misbehave, and a catalogue.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "gamehost/catalogue/game_paths.h"
#include "gamehost/ports.h"
#include "platform/net/http_listener.h"
#include "tests/support/engine_test.h"
#include "tests/support/zip_builder.h"

namespace brisko {

class ResourceServer {
public:
    // Changes a reply before it is sent. Runs on the server's thread.
    using Fault = std::function<void(const HttpIncoming& request, HttpReply& reply)>;

    std::string Url(const std::string& path = {}) const;
    void Put(const std::string& path, std::string_view bytes) const { folder_.Write(path, bytes); }
    void SetFault(Fault fault);
    // "HEAD /a.zip" and "GET /a.zip bytes=0-9", in order.
    std::vector<std::string> Requests() const;

    // Cuts the first `times` ranges that are asked for after that many bytes. Ranges, not requests: the
    // HTTP library may repeat a GET that was cut, and throw the answer away.
    static Fault CutAfter(uint64_t bytes, int times = 1);
    // Holds every GET after its first byte until Release.
    Fault Stall();
    void Release() { *released_ = true; }

private:
    HttpReply Answer(const HttpIncoming& request);

    TempFolder folder_;
    mutable std::mutex mutex_;
    Fault fault_;
    std::vector<std::string> requests_;
    std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
    HttpListener listener_{0, [this](const HttpIncoming& request) { return Answer(request); }};
};

class InstallTest : public virtual EngineTest {
protected:
    struct Catalogue : IGameCatalogue {
        const GameVersionList* FetchedGameList() const override { return games ? &*games : nullptr; }
        void RequestGameList() override { requests.push_back("list"); }
        void RequestH5GameRecommendList(const std::string& scheme) override { requests.push_back(scheme); }
        Json GetRecommendList(const std::string&) const override { return {}; }

        std::optional<GameVersionList> games;
        std::vector<std::string> requests;
    };

    InstallTest();

    // The one game of these tests, at some version.
    static GameVersionInfo Puzzle(const std::string& version, bool inPacket = false);
    static GamePaths PathsOf(const GameVersionInfo& game) { return GamePaths::Of(game).value(); }

    // What this build of the app ships. It counts until the version files are first read.
    void SeedGames(std::vector<GameVersionInfo> games);
    // Makes `game` the whole fetched catalogue.
    static Catalogue& Offer(const GameVersionInfo& game);
    // Leaves the game as a finished launch does.
    void MarkUnpacked(const GameVersionInfo& game);
    // A file of the download folder.
    fs::path Write(const fs::path& path, std::string_view bytes);

    // The queued analytics events: "ENTER_GAME_LOADING" for the product's, "HEAD_FILE_START a.zip 0 3" for
    // the common ones.
    static std::vector<std::string> ProductEvents();
    static std::vector<std::string> CommonEvents();

    ResourceServer server;
};

}  // namespace brisko
