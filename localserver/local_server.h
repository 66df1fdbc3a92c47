// The development backend and resource server, in one listener on loopback. `brisko-server` runs it,
// and so do tests, in their own process: it needs no engine, and every method is safe on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/api/fault.h"
#include "localserver/state/knobs.h"
#include "localserver/state/player.h"
#include "platform/base/files.h"
#include "platform/engine/clock.h"
#include "protocol/messages.h"

namespace CorvaneSDK::Network::API::Protocol {
class GameInfo;
class Mail;
}  // namespace CorvaneSDK::Network::API::Protocol

namespace brisko {

class LocalServer {
public:
    struct Options {
        fs::path dataFolder;
        int port = 0;  // 0 picks a free one.
        std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
        bool logRequests = true;
    };

    // Listens at once. Throws std::runtime_error, with a line for the user, when it can't.
    explicit LocalServer(Options options);
    ~LocalServer();

    int Port() const;
    std::string Url() const;          // "http://127.0.0.1:18080"
    std::string ResourceUrl() const;  // The same with "/res/".

    // Refuses connections, and takes them again on the same port. For the thread that owns the server.
    void Stop();
    void Start();

    // Moves the server's calendar away from its clock, with which it goes on ticking.
    void SetTime(int64_t unixMs);
    int64_t Time() const;

    // Players. An id of 0 means the one who called last; throws std::out_of_range if there is none.
    std::vector<Player> Players() const;
    Player GetPlayer(uint64_t id = 0) const;
    void EditPlayer(const std::function<void(Player&)>& edit, uint64_t id = 0);
    void MakeVip(int days, uint64_t id = 0);
    void AddMail(const pb::Mail& mail, uint64_t id = 0);
    void AddSupportReply(std::string_view text, uint64_t id = 0);
    // The next call is refused with 16 and, if the refresh tokens go too, the relogin with 17.
    void ExpireTokens(bool refreshTokensToo = false, uint64_t id = 0);

    // What the configuration route answers. A feature table given here also rules the server.
    void SetConfig(const std::string& route, std::string json);
    void SeedWheel(uint32_t seed);
    void EditKnobs(const std::function<void(Knobs&)>& edit);

    // Adds or replaces the game of that scheme and serves `zip` as its package. An id, name, version
    // ("1.0.0"), zip name, size and MD5 that are not given are filled in. Gives the entry as listed.
    pb::GameInfo AddGame(pb::GameInfo game, std::string_view zip);
    void AddContent(const std::string& scheme, const std::string& id, std::string_view zip);
    void EditGame(const std::string& scheme, const std::function<void(pb::GameInfo&)>& edit);
    // Serves `bytes` at ResourceUrl() + `path`.
    void SetResource(const std::string& path, std::string_view bytes);

    // Of the faults that are due for a request, the one injected first strikes.
    void Inject(Fault fault);
    void ClearFaults();
    // Lets the answers that are held or stalled right now go on.
    void Release();

    // What has arrived, oldest first. `route` selects as it does in a Fault.
    std::vector<LoggedRequest> Requests(std::string_view route = {}) const;
    size_t Count(std::string_view route = {}) const { return Requests(route).size(); }
    void ClearRequests();

    // The lines of "events.jsonl": each event's JSON view, with its "Payload" decoded.
    std::vector<Json> Events() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brisko
