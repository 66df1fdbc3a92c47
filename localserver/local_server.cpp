#include "localserver/local_server.h"

#include <atomic>
#include <mutex>

#include <fmt/format.h>

#include "localserver/api/api_server.h"
#include "platform/net/port_reservation.h"
#include "proto/mail.pb.h"
#include "proto/user_complain.pb.h"
#include "protocol/json_view.h"

namespace brisko {

class LocalServer::Impl {
public:
    explicit Impl(Options given) : options(std::move(given)), backend(options.dataFolder) {}

    int64_t NowMs() const { return options.clock->UnixMs() + timeOffsetMs; }

    const Player& PlayerOf(uint64_t id) const {
        const auto player = backend.players.All().find(id ? id : backend.lastCaller);
        if (player == backend.players.All().end()) throw std::out_of_range("the server knows no such player");
        return player->second;
    }

    HttpReply Handle(const HttpIncoming& incoming) {
        const std::scoped_lock lock(mutex);
        LoggedRequest request = api.Open(incoming);
        const std::optional<Fault> fault = TakeFault(faults, request);
        HttpReply reply = Answer(incoming, request, fault);
        if (fault) reply.interruption = InterruptionOf(*fault);
        request.status = reply.status;
        request.code = ParseNumber<int>(reply.headers.Find("x-errno").value_or("")).value_or(0);
        if (options.logRequests) log.push_back(std::move(request));
        return reply;
    }

    Options options;
    std::atomic<int64_t> timeOffsetMs = 0;
    std::atomic<int> releases = 0;

    std::mutex mutex;  // Guards the four below.
    Backend backend;
    ApiServer api{backend};
    std::vector<Fault> faults;
    std::vector<LoggedRequest> log;

    // Keeps a parallel test's server from being given the port of this one while it is stopped.
    std::optional<PortReservation> reservation;
    std::optional<HttpListener> listener;  // Last, so that its thread ends first.

private:
    HttpReply Answer(const HttpIncoming& incoming, const LoggedRequest& request,
                     const std::optional<Fault>& fault) {
        const auto strikes = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
        if (strikes(Fault::DropRequest)) return {.status = 0};
        if (strikes(Fault::Status)) return {.status = static_cast<int>(fault->value), .body = fault->body};
        if (strikes(Fault::Error))
            return api.Wrap(request, NowMs(), static_cast<int>(fault->value), fault->body);
        if (incoming.path.starts_with(ResourceFolder::kUrlPrefix))
            return backend.resources.Answer(incoming, !strikes(Fault::IgnoreRange));
        return incoming.method == "POST" ? api.Answer(request, NowMs()) : HttpReply{.status = 404};
    }

    std::optional<HttpReply::Interruption> InterruptionOf(const Fault& fault) const {
        using Interruption = HttpReply::Interruption;
        const auto released = [this, before = releases.load()] { return releases != before; };
        const auto due = options.clock->Steady() + std::chrono::milliseconds(fault.value);
        switch (fault.kind) {
            case Fault::DropRequest:
            case Fault::DropReply:
                return Interruption{};
            case Fault::Delay:
                return Interruption{.resumeWhen = [this, due] { return options.clock->Steady() >= due; }};
            case Fault::Hold:
                return Interruption{.resumeWhen = released};
            case Fault::Cut:
                return Interruption{.afterBodyBytes = fault.value};
            case Fault::Stall:
                return Interruption{.afterBodyBytes = fault.value, .resumeWhen = released};
            default:
                return std::nullopt;
        }
    }
};

LocalServer::LocalServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) { Start(); }

LocalServer::~LocalServer() = default;

int LocalServer::Port() const { return impl_->options.port; }
std::string LocalServer::Url() const { return fmt::format("http://127.0.0.1:{}", Port()); }
std::string LocalServer::ResourceUrl() const { return Url().append(ResourceFolder::kUrlPrefix); }

void LocalServer::Stop() {
    impl_->listener.reset();
    impl_->reservation.emplace(Port());
}

void LocalServer::Start() {
    if (impl_->listener) return;
    const std::scoped_lock lock(impl_->mutex);
    impl_->listener.emplace(Port(), std::bind_front(&Impl::Handle, impl_.get()));
    impl_->options.port = impl_->listener->Port();
    impl_->backend.resourceUrl = ResourceUrl();
}

void LocalServer::SetTime(int64_t unixMs) { impl_->timeOffsetMs = unixMs - impl_->options.clock->UnixMs(); }
int64_t LocalServer::Time() const { return impl_->NowMs(); }

std::vector<Player> LocalServer::Players() const {
    const std::scoped_lock lock(impl_->mutex);
    const auto players = std::views::values(impl_->backend.players.All());
    return {players.begin(), players.end()};
}

Player LocalServer::GetPlayer(uint64_t id) const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->PlayerOf(id);
}

void LocalServer::EditPlayer(const std::function<void(Player&)>& edit, uint64_t id) {
    const std::scoped_lock lock(impl_->mutex);
    Player player = impl_->PlayerOf(id);
    edit(player);
    impl_->backend.players.Put(player);
}

void LocalServer::MakeVip(int days, uint64_t id) {
    EditPlayer([&](Player& player) { player.ExtendVip(days, DayOf(Time())); }, id);
}

void LocalServer::AddMail(const pb::Mail& mail, uint64_t id) {
    EditPlayer([&](Player& player) { player.mails.push_back(ToJsonView(mail)); }, id);
}

void LocalServer::AddSupportReply(std::string_view text, uint64_t id) {
    const auto add = [&](Player& player) {
        pb::UserComplainMessage reply;
        reply.set_player_id(player.id);
        reply.set_message(std::string(text));
        reply.set_message_type(pb::UserComplainMessage::REPLY);
        reply.set_created_at(Time());
        player.supportChat.push_back(ToJsonView(reply));
        player.hasUnreadReply = true;
    };
    EditPlayer(add, id);
}

void LocalServer::ExpireTokens(bool refreshTokensToo, uint64_t id) {
    const auto expire = [&](Player& player) {
        if (refreshTokensToo) player.sessions.clear();
        for (Player::Session& session : player.sessions) session.expiresAtMs = 0;
    };
    EditPlayer(expire, id);
}

void LocalServer::SetConfig(const std::string& route, std::string json) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->backend.SetConfig(route, std::move(json));
}

void LocalServer::SeedWheel(uint32_t seed) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->backend.wheel.seed(seed);
}

void LocalServer::EditKnobs(const std::function<void(Knobs&)>& edit) {
    const std::scoped_lock lock(impl_->mutex);
    edit(impl_->backend.knobs);
}

pb::GameInfo LocalServer::AddGame(pb::GameInfo game, std::string_view zip) {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->backend.catalogue.AddGame(std::move(game), zip);
}

void LocalServer::AddContent(const std::string& scheme, const std::string& id, std::string_view zip) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->backend.catalogue.AddContent(scheme, id, zip);
}

void LocalServer::EditGame(const std::string& scheme, const std::function<void(pb::GameInfo&)>& edit) {
    const std::scoped_lock lock(impl_->mutex);
    edit(impl_->backend.catalogue.Game(scheme));
}

void LocalServer::SetResource(const std::string& path, std::string_view bytes) {
    impl_->backend.resources.Put(path, bytes);
}

void LocalServer::Inject(Fault fault) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->faults.push_back(std::move(fault));
}

void LocalServer::ClearFaults() {
    const std::scoped_lock lock(impl_->mutex);
    impl_->faults.clear();
}

void LocalServer::Release() { ++impl_->releases; }

std::vector<LoggedRequest> LocalServer::Requests(std::string_view route) const {
    const std::scoped_lock lock(impl_->mutex);
    std::vector<LoggedRequest> requests;
    std::ranges::copy_if(impl_->log, std::back_inserter(requests), [&](auto& r) { return r.Matches(route); });
    return requests;
}

void LocalServer::ClearRequests() {
    const std::scoped_lock lock(impl_->mutex);
    impl_->log.clear();
}

std::vector<Json> LocalServer::Events() const {
    const std::scoped_lock lock(impl_->mutex);
    std::vector<Json> events;
    for (const std::string& line : Split(ReadFile(impl_->backend.eventFile).value_or(""), '\n')) {
        if (auto event = ParseJson(line)) events.push_back(std::move(*event));
    }
    return events;
}

}  // namespace brisko
