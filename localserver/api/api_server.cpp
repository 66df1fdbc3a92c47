#include "localserver/api/api_server.h"

#include <algorithm>

#include "platform/crypto/gzip.h"
#include "platform/crypto/rc4.h"
#include "protocol/names.h"

namespace brisko {
namespace {

constexpr size_t kLargestPlainBody = 1024;

bool HoldsLiveToken(const Player& player, const std::string& token, int64_t nowMs) {
    return std::ranges::any_of(player.sessions, [&](const Player::Session& session) {
        return session.token == token && nowMs < session.expiresAtMs;
    });
}

}  // namespace

Routes AllRoutes() {
    Routes routes;
    for (const auto area : {AccountRoutes, AnalyticsRoutes, ConfigurationRoutes, GameRoutes, InboxRoutes,
                            MissionRoutes, ProfileRoutes, SignInRoutes, WheelAndVipRoutes}) {
        std::ranges::move(area(), std::back_inserter(routes));
    }
    return routes;
}

LoggedRequest ApiServer::Open(const HttpIncoming& incoming) const {
    LoggedRequest request{.method = incoming.method, .path = incoming.path, .headers = incoming.headers};
    const auto method = incoming.headers.Find("x-method");
    const auto route = std::ranges::find_if(routes_, [&](const Route& candidate) {
        return candidate.path == incoming.path && candidate.method == method;
    });
    if (incoming.method != "POST" || route == routes_.end()) return request;
    request.name = route->name;
    request.body = crypto::Rc4(backend_.secret, incoming.body);
    // What does not unpack stays as it is, and its gzip header fails to decode.
    if (incoming.headers.Has("x-gzip")) request.body = crypto::Gunzip(request.body).value_or(request.body);
    return request;
}

HttpReply ApiServer::Answer(const LoggedRequest& request, int64_t nowMs) {
    try {
        std::string answer;
        const pb::ErrorCode code = Run(request, nowMs, answer);
        return Wrap(request, nowMs, code, std::move(answer));
    } catch (const std::exception& error) {
        return Wrap(request, nowMs, pb::UNKNOWN_ERROR, {}, error.what());
    }
}

pb::ErrorCode ApiServer::Run(const LoggedRequest& request, int64_t nowMs, std::string& answer) {
    const auto route = std::ranges::find(routes_, request.name, &Route::name);
    if (route == routes_.end()) return pb::API_NOT_EXISTS_ERROR;
    Call call{.backend = backend_, .nowMs = nowMs};
    if (route->NeedsLogin()) {
        const std::string token = Digest(request.headers.Find("x-token").value_or(""));
        const Player* player =
            backend_.players.Find([&](auto& p) { return HoldsLiveToken(p, token, nowMs); });
        if (!player) return pb::TOKEN_EXPIRE_ERROR;
        call.player = *player;
    }
    const pb::ErrorCode code = route->handle(call, request.body, answer);
    if (call.player.id != 0) {
        if (code == pb::SUCCESS) backend_.players.Put(call.player);
        backend_.lastCaller = call.player.id;
    }
    return code;
}

HttpReply ApiServer::Wrap(const LoggedRequest& request, int64_t nowMs, int code, std::string body,
                          std::string message) const {
    HttpReply reply{.headers = {{"Content-Type", "application/octet-stream"},
                                {"x-errno", std::to_string(code)},
                                {"x-server-time", std::to_string(nowMs)}}};
    if (message.empty()) message = MemberName(static_cast<pb::ErrorCode>(code));
    if (code != pb::SUCCESS) reply.headers.Add("x-errmsg", std::move(message));
    if (body.size() > kLargestPlainBody && request.headers.Has("x-accept-gzip")) {
        reply.headers.Add("x-gzip", "1");
        body = crypto::Gzip(body);
    }
    reply.body = crypto::Rc4(backend_.secret, body);
    return reply;
}

}  // namespace brisko
