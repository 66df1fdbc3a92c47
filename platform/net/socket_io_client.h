// A Socket.IO client: protocol 5 over Engine.IO 4, WebSocket only, root namespace only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/json.h"

namespace brisko {

// The arguments of an event or an acknowledgement.
struct SocketIoArguments {
    Json values = Json::array();  // A binary argument shows here as a placeholder.
    std::vector<std::string> attachments;

    SocketIoArguments& Add(Json value);
    SocketIoArguments& AddBinary(std::string bytes);
};

// One connection, from construction to its end; it never reconnects. Handlers run on the main
// thread and may destroy the client. None runs after that.
class SocketIoClient {
public:
    using Query = std::vector<std::pair<std::string, std::string>>;
    using AckHandler = std::function<void(const SocketIoArguments&)>;

    struct Handlers {
        std::function<void()> onConnect;
        std::function<void()> onDisconnect;  // Once, and only after onConnect.
        std::function<void(const std::string& reason)> onError;
        std::function<void(const std::string& name, const SocketIoArguments&)> onEvent;
    };

    // `url` is http, https, ws or wss and includes the path. The query is percent-encoded here.
    SocketIoClient(const std::string& url, const Query& query, Handlers handlers);
    ~SocketIoClient();

    bool IsOpen() const;

    // Does nothing unless the client is open.
    void Emit(const std::string& name, const SocketIoArguments& arguments, AckHandler onAck = {});

    // Leaves in good order. onDisconnect runs before this returns if the client was open.
    void Disconnect();

private:
    class Connection;
    std::shared_ptr<Connection> connection_;
};

}  // namespace brisko
