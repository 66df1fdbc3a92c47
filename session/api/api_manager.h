// The only way to the backend: requests, the heartbeat, the server's clock and pushed messages.
//
//   APIManager::Instance().Send<pb::SGetBag>(
//       pb::CGetBag(), Guard([this](const pb::SGetBag& reply) { ... }),
//       Guard([this](pb::ErrorCode code, const std::string& message, const pb::SGetBag* reply) { ... }));
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/core/manager.h"
#include "proto/error_code.pb.h"
#include "protocol/messages.h"
#include "session/account/login_status.h"
#include "session/api/api_config.h"
#include "session/api/server_clock.h"

namespace brisko {

class PushChannel;
struct APIResult;

class APIManager : public Manager<APIManager> {
public:
    static constexpr double HEART_BEAT_INTERVAL = 60;

    template <class Response>
    using OnResponse = std::function<void(const Response&)>;
    // The response is null unless the server answered.
    template <class Response>
    using OnError = std::function<void(pb::ErrorCode, const std::string& message, const Response*)>;

    APIManager();
    ~APIManager() override;

    // Exactly one of the callbacks runs, in a later frame. Only the errors for types that don't pair (2)
    // and for a request without a route (4) come at once.
    template <class Response>
    void Send(const pb::Message& request, OnResponse<Response> onResponse = {},
              OnError<Response> onError = {}) {
        SendPaired(request, Response::descriptor()->name(), Untyped<Response>(std::move(onResponse)),
                   [onError = std::move(onError)](pb::ErrorCode code, const std::string& message,
                                                  const pb::Message* response) {
                       if (onError) onError(code, message, static_cast<const Response*>(response));
                   });
    }

    // Deprecated: the callbacks have to find out the response's type for themselves.
    void SendUntyped(const pb::Message& request, OnResponse<pb::Message> onResponse,
                     OnError<pb::Message> onError);

    // Replaces any handler of that type.
    template <class Push>
    void OnPush(OnResponse<Push> callback) {
        SetPushHandler(Push::descriptor()->name(), Untyped<Push>(std::move(callback)));
    }

    // Reads the settings and tries to open the push channel.
    void init();
    bool Inited() const { return inited_; }
    APIConfig& Routes() { return routes_; }

    // As sampled at most a second ago. The status is a NetworkReachability.
    bool HasNetwork() const { return networkStatus_ != 0; }
    int GetNetworkStatus() const { return networkStatus_; }

    // Requests whose callback has not run yet.
    int PendingCount() const { return pendingCount_; }

    // These three ask the account manager.
    bool HasLogin() const;
    LoginStatus loginStatus() const;
    void Clear();

    void HeartBeat();
    void SaveServerTime(uint64_t serverTime) { clock_.Sync(serverTime); }
    uint64_t GetServerTime() const { return clock_.Now(); }
    uint64_t GetLastSyncServerTime() const { return clock_.LastSyncServerTime(); }

    void InitWebsocket();
    // The channel opens again by itself, with the token of that moment.
    void CloseWebsocket();
    bool WebsocketConnted() const;

private:
    struct Call;
    struct Delivery {
        std::string typeName;
        Action run;
    };

    template <class T>
    static OnResponse<pb::Message> Untyped(OnResponse<T> callback) {
        return [callback = std::move(callback)](const pb::Message& message) {
            if (callback) callback(static_cast<const T&>(message));
        };
    }

    void OnCreate() override { SampleNetwork(); }
    void InitImmediately() override { init(); }
    void OnFrame() override;

    void SendPaired(const pb::Message& request, const std::string& responseName,
                    OnResponse<pb::Message> onResponse, OnError<pb::Message> onError);
    void Start(const pb::Message& request, OnResponse<pb::Message> onResponse, OnError<pb::Message> onError);
    Routine PostAfterLogin(std::shared_ptr<Call> call);
    Routine SendOverSocket(std::shared_ptr<Call> call);
    void Post(const std::shared_ptr<Call>& call);
    void Emit(const std::shared_ptr<Call>& call);
    void Finish(const std::shared_ptr<Call>& call, APIResult result);
    void SetPushHandler(const std::string& typeName, OnResponse<pb::Message> handler);
    void SampleNetwork();
    static void DeliverOne(std::deque<Delivery>& queue);

    APIConfig routes_;
    ServerClock clock_;
    std::unique_ptr<PushChannel> push_;
    std::string host_;
    std::string secret_;
    bool inited_ = false;
    int networkStatus_ = 0;
    int pendingCount_ = 0;
    double networkTimer_ = 0;
    double heartBeatTimer_ = 0;
    std::deque<Delivery> pushQueue_;
    std::deque<Delivery> responseQueue_;
    std::deque<Delivery> errorQueue_;
};

}  // namespace brisko
