#include "session/api/push_channel.h"

#include "framework/core/debug_util.h"
#include "framework/events/sdk_events.h"
#include "session/api/api_wire.h"
#include "session/reporting.h"

namespace brisko {
namespace {

constexpr double kReconnectInterval = 10;

void OnConnect() {
    DebugUtil::Log("SocketIO Connect");
    RaiseEvent<SocketIOConnected>();
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_SOCKET_IO_CONNECTED);
}

// The reason is not logged: it may quote the address, which holds the token.
void OnError(const std::string& /*reason*/) {
    DebugUtil::LogError("SocketIO Error");
    RaiseEvent<SocketIOError>();
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_SOCKET_IO_ERROR);
}

}  // namespace

void PushChannel::Open(const std::string& host, const std::string& secret, const std::string& token) {
    secret_ = secret;
    reopenSoon_ = false;
    client_ = std::make_unique<SocketIoClient>(
        host + "/socket.io/", APIWire::SocketQuery(token),
        SocketIoClient::Handlers{.onConnect = OnConnect,
                                 .onDisconnect = std::bind_front(&PushChannel::OnDisconnect, this),
                                 .onError = OnError,
                                 .onEvent = std::bind_front(&PushChannel::OnEvent, this)});
}

void PushChannel::Close() {
    reopenSoon_ = true;
    if (client_) client_->Disconnect();
}

bool PushChannel::Tick(double delta) {
    if (IsConnected()) return false;
    reconnectTimer_ += delta;
    if (!std::exchange(reopenSoon_, false) && reconnectTimer_ <= kReconnectInterval) return false;
    reconnectTimer_ = 0;
    return true;
}

void PushChannel::SetHandler(const std::string& typeName, Handler handler) {
    if (!handlers_.insert_or_assign(typeName, std::move(handler)).second)
        DebugUtil::Log("push callback duplicated, replacing...");
}

void PushChannel::OnDisconnect() {
    DebugUtil::Log("SocketIO Disconnect");
    reopenSoon_ = true;
    RaiseEvent<SocketIODisconnected>();
    ReportEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_SOCKET_IO_DISCONNECTED);
}

void PushChannel::OnEvent(const std::string& name, const SocketIoArguments& arguments) {
    if (name == "/push") OnPush(arguments);
    if (name == "/debug") DebugUtil::Log("websocket debug: {0}", JsonText(arguments.values));
    if (name == "/error") DebugUtil::LogError("websocket error: {0}", JsonText(arguments.values));
}

void PushChannel::OnPush(const SocketIoArguments& arguments) {
    if (arguments.values.empty() || !arguments.values[0].is_string()) return;
    const std::string typeName = arguments.values[0];
    const auto handler = handlers_.find(typeName);
    if (handler == handlers_.end()) return DebugUtil::LogError("websocket push {0} no callbacks", typeName);

    try {
        const APIWire::Body body{arguments.attachments.empty() ? "" : arguments.attachments.front()};
        enqueue_(typeName, [handler = handler->second, message = APIWire::Open(body, typeName, secret_)] {
            handler(*message);
        });
    } catch (const std::exception& error) {
        DebugUtil::LogError("websocket push {0} dropped: {1}", typeName, error.what());
    }
}

}  // namespace brisko
