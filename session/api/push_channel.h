// The Socket.IO connection over which the server pushes messages, and the handlers that wait for them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/base/signal.h"
#include "platform/net/socket_io_client.h"
#include "protocol/messages.h"

namespace brisko {

class PushChannel {
public:
    using Handler = std::function<void(const pb::Message&)>;
    // Takes a handler's call, to be made in a later frame.
    using Enqueue = std::function<void(const std::string& typeName, Action call)>;

    explicit PushChannel(Enqueue enqueue) : enqueue_(std::move(enqueue)) {}

    // Replaces any earlier connection, which is never heard from again.
    void Open(const std::string& host, const std::string& secret, const std::string& token);
    // An attempt that is still under way ends too: it carries the old token.
    void Close();
    bool IsConnected() const { return client_ && client_->IsOpen(); }

    // Called once a frame: whether it is time for another attempt.
    bool Tick(double delta);

    void SetHandler(const std::string& typeName, Handler handler);
    // Only while connected.
    SocketIoClient& Client() { return *client_; }

private:
    void OnDisconnect();
    void OnEvent(const std::string& name, const SocketIoArguments& arguments);
    void OnPush(const SocketIoArguments& arguments);

    Enqueue enqueue_;
    std::map<std::string, Handler> handlers_;
    std::string secret_;
    double reconnectTimer_ = 0;
    bool reopenSoon_ = false;
    std::unique_ptr<SocketIoClient> client_;
};

}  // namespace brisko
