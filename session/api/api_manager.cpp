#include "session/api/api_manager.h"

#include "framework/core/debug_util.h"
#include "framework/settings/configuration_controller.h"
#include "platform/engine/time.h"
#include "platform/net/reachability.h"
#include "proto/others.pb.h"
#include "protocol/codec.h"
#include "protocol/names.h"
#include "session/account/account_manager.h"
#include "session/api/api_wire.h"
#include "session/api/push_channel.h"
#include "session/reporting.h"
#include "session/social/facebook_manager.h"

namespace brisko {
namespace {

const ConfigurationController& Settings() { return ConfigurationController::Instance(); }

// What `read` gives, or error 1 if it throws.
APIResult ReadSafely(const std::string& requestName, std::invocable auto read) {
    try {
        return read();
    } catch (const std::exception& error) {
        DebugUtil::LogError("APIManager Exception {0} ", error.what());
        // Reporting a failed batch of reports would never end.
        if (requestName != "CSendEvents") ReportException(error, requestName);
        return {pb::UNKNOWN_ERROR, error.what()};
    }
}

}  // namespace

struct APIManager::Call {
    std::string name;
    std::string encoded;
    APIEntry route;
    int timeout;
    OnResponse<pb::Message> onResponse;
    OnError<pb::Message> onError;
    std::string sentToken;
    bool finished = false;
};

APIManager::APIManager()
    : routes_(Settings().APIConfigClassName()),
      push_(std::make_unique<PushChannel>([this](const std::string& typeName, Action call) {
          pushQueue_.push_back({typeName, std::move(call)});
      })) {}

APIManager::~APIManager() = default;

void APIManager::init() {
    secret_ = Settings().APIServerSecret();
    host_ = Settings().APIServerURL();
    DebugUtil::Log("api server host = {0}", host_);
    inited_ = true;
    InitWebsocket();
}

void APIManager::OnFrame() {
    const double delta = Time::Delta();
    heartBeatTimer_ += delta;
    if (heartBeatTimer_ > HEART_BEAT_INTERVAL) {
        heartBeatTimer_ = 0;
        HeartBeat();
    }
    if (Settings().SocketIOEnabled() && push_->Tick(delta)) InitWebsocket();
    networkTimer_ += delta;
    if (networkTimer_ >= 1) SampleNetwork();

    DeliverOne(pushQueue_);
    DeliverOne(responseQueue_);
    DeliverOne(errorQueue_);
}

void APIManager::SampleNetwork() {
    networkTimer_ = 0;
    networkStatus_ = static_cast<int>(Reachability::Current(Settings().APIServerURL()));
}

void APIManager::DeliverOne(std::deque<Delivery>& queue) {
    if (queue.empty()) return;
    const Delivery delivery = std::move(queue.front());
    queue.pop_front();
    Contain([&] {
        try {
            delivery.run();
        } catch (const std::exception& error) {
            ReportException(error, delivery.typeName);
            throw;
        }
    });
}

void APIManager::SendPaired(const pb::Message& request, const std::string& responseName,
                            OnResponse<pb::Message> onResponse, OnError<pb::Message> onError) {
    const std::string& name = BareName(request);
    if (!name.starts_with('C') || responseName != APIWire::ResponseName(name)) {
        DebugUtil::LogError("request type {0} response type {1} not match", name, responseName);
        return onError(pb::PARAMETER_ERROR, "request and response type not match", nullptr);
    }
    Start(request, std::move(onResponse), std::move(onError));
}

void APIManager::SendUntyped(const pb::Message& request, OnResponse<pb::Message> onResponse,
                             OnError<pb::Message> onError) {
    DebugUtil::LogError("SendUntyped is deprecated; use Send<Response>");
    Start(request, std::move(onResponse), std::move(onError));
}

void APIManager::Start(const pb::Message& request, OnResponse<pb::Message> onResponse,
                       OnError<pb::Message> onError) {
    if (!inited_) init();
    const std::string& name = BareName(request);
    const APIEntry* route = routes_.Find(name);
    if (!route) {
        if (onError) onError(pb::API_NOT_EXISTS_ERROR, "api mapping dosen't contain the " + name, nullptr);
        return;
    }
    const auto call =
        std::make_shared<Call>(Call{.name = name,
                                    .encoded = Encode(request),
                                    .route = *route,
                                    .timeout = std::max(Settings().APIServerTimeout(), route->timeout),
                                    .onResponse = std::move(onResponse),
                                    .onError = std::move(onError)});
    ++pendingCount_;
    if (host_.empty() || secret_.empty())
        return Finish(call, {pb::UNKNOWN_ERROR, "the settings name no API server or no API secret"});
    // A retry made just as the network returns must not fail on the last second's sample.
    if (!HasNetwork()) SampleNetwork();
    if (route->PrefersPushChannel() && WebsocketConnted()) {
        StartRoutine(SendOverSocket(call));
    } else if (!HasNetwork()) {
        Finish(call, {pb::NETWORK_ERROR, "no network"});
    } else if (route->ignoreAuth || HasLogin()) {
        Post(call);
    } else if (loginStatus() == LoginStatus::LOGOUT) {
        Finish(call, {pb::TOKEN_EXPIRE_ERROR, "not login"});
    } else {
        StartRoutine(PostAfterLogin(call));
    }
}

Routine APIManager::PostAfterLogin(std::shared_ptr<Call> call) {
    // Counted in frames, so that a stall does not use the wait up; but quick frames don't shorten it.
    const int64_t lastFrame = Time::Frame() + int64_t{Engine::Current().TargetFrameRate()} * call->timeout;
    const double deadline = Time::Unscaled() + call->timeout;
    while (!HasLogin() && (Time::Frame() <= lastFrame || Time::Unscaled() < deadline)) co_await NextFrame();

    if (HasLogin()) {
        Post(call);
    } else {
        Finish(call, {pb::HTTP_TIMEOUT_ERROR, "timeout wating for login lock"});
    }
}

void APIManager::Post(const std::shared_ptr<Call>& call) {
    call->sentToken = AccountManager::Instance().Token();
    APIWire::Body body = APIWire::Seal(std::move(call->encoded), call->route.gzip, secret_);
    HttpRequest request{.method = "POST",
                        .url = host_ + std::string(call->route.uri),
                        .headers = APIWire::RequestHeaders(call->route, call->sentToken),
                        .body = std::move(body.bytes),
                        .timeout = static_cast<double>(call->timeout),
                        .followRedirects = false};
    if (body.gzipped) request.headers.Add("x-gzip", "1");

    HttpClient::Instance().Send(std::move(request), Guard([this, call](const HttpResponse& reply) {
                                    Finish(call, ReadSafely(call->name, [&] {
                                               return APIWire::ReadReply(reply, call->name, secret_);
                                           }));
                                }));
}

Routine APIManager::SendOverSocket(std::shared_ptr<Call> call) {
    Emit(call);
    co_await WaitUnscaledSeconds(call->timeout);
    Finish(call, {pb::HTTP_TIMEOUT_ERROR, "websocket timeout"});
}

void APIManager::Emit(const std::shared_ptr<Call>& call) {
    call->sentToken = AccountManager::Instance().Token();
    APIWire::Body body = APIWire::Seal(std::move(call->encoded), call->route.gzip, secret_);
    SocketIoArguments arguments;
    arguments.AddBinary(std::move(body.bytes)).Add(body.gzipped);

    push_->Client().Emit(call->name, arguments, Guard([this, call](const SocketIoArguments& reply) {
                             APIResult result = ReadSafely(call->name, [&] {
                                 return APIWire::ReadAcknowledgement(reply, call->name, secret_);
                             });
                             if (result.code == pb::FACEBOOK_AUTH_EXPIRE_ERROR)
                                 FacebookManager::Instance().OnFacebookAuthExpire();
                             Finish(call, std::move(result));
                         }));
}

void APIManager::Finish(const std::shared_ptr<Call>& call, APIResult result) {
    if (std::exchange(call->finished, true)) return;
    if (result.serverTime) SaveServerTime(*result.serverTime);

    // A verdict on a token that has been replaced since says nothing about the present one.
    AccountManager& account = AccountManager::Instance();
    if (result.response && (account.Token().empty() || account.Token() == call->sentToken)) {
        if (result.code == pb::TOKEN_EXPIRE_ERROR) account.OnTokenExpire();
        if (result.code == pb::REFRESH_TOKEN_EXPIRE_ERROR) account.OnRefreshTokenExpire();
    }

    auto& queue = result.code == pb::SUCCESS ? responseQueue_ : errorQueue_;
    Action deliver = [this, call, result = std::move(result)] {
        --pendingCount_;
        if (result.code == pb::SUCCESS) {
            if (call->onResponse) call->onResponse(*result.response);
        } else if (call->onError) {
            call->onError(result.code, result.message, result.response.get());
        }
    };
    queue.push_back({call->name, std::move(deliver)});
}

bool APIManager::HasLogin() const { return AccountManager::Instance().HasLogin(); }
LoginStatus APIManager::loginStatus() const { return AccountManager::Instance().loginStatus(); }
void APIManager::Clear() { AccountManager::Instance().Clear(); }

void APIManager::HeartBeat() {
    Send<pb::SHeartBeat>(
        pb::CHeartBeat(), [this](const pb::SHeartBeat& reply) { SaveServerTime(reply.timestamp()); },
        [](pb::ErrorCode code, const std::string& message, const pb::SHeartBeat*) {
            DebugUtil::LogWarning("heart beat errno = {0} errmsg = {1}", MemberName(code), message);
        });
    TellPort<ISessionAttribution>([](auto& attribution) { attribution.TrackEvent("heart_beat", 0, "{}"); });
}

void APIManager::InitWebsocket() {
    if (inited_ && Settings().SocketIOEnabled() && HasLogin() && !WebsocketConnted())
        push_->Open(host_, secret_, AccountManager::Instance().Token());
}

void APIManager::CloseWebsocket() { push_->Close(); }
bool APIManager::WebsocketConnted() const { return push_->IsConnected(); }

void APIManager::SetPushHandler(const std::string& typeName, OnResponse<pb::Message> handler) {
    push_->SetHandler(typeName, std::move(handler));
}

}  // namespace brisko
