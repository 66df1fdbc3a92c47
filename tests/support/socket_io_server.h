// The real Socket.IO server package, in a process of its own. Its commands and reports are those of
// tools/socket_io/server.js.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/base/json.h"

namespace brisko {

class SocketIoServer {
public:
    // `options` are the package's own. Returns once it listens; throws if it can't be started.
    explicit SocketIoServer(const Json& options = Json::object());
    SocketIoServer(const SocketIoServer&) = delete;
    ~SocketIoServer();

    std::string Url() const { return url_; }

    void Command(const std::string& name, const Json& value = {});
    // The reports of that kind so far, oldest first.
    std::vector<Json> Reports(const std::string& kind);

    // How bytes are written in commands and reports.
    static Json Bytes(std::string_view bytes);

private:
    bool Receive(int flags);

    pid_t process_ = 0;
    int channel_ = -1;
    std::string output_;
    std::string url_;
};

}  // namespace brisko
