// The real Socket.IO server package, in a process of its own. Its commands and reports are those of
// tools/socket_io/server.js.
#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"
#include "tests/support/tool_process.h"

namespace brisko {

class SocketIoServer {
public:
    // `options` are the package's own. Returns once it listens; throws if it can't be started.
    explicit SocketIoServer(const Json& options = Json::object());

    std::string Url() const { return url_; }

    void Command(const std::string& name, const Json& value = {}) { process_.Command(name, value); }
    // The reports of that kind so far, oldest first.
    std::vector<Json> Reports(const std::string& kind) { return process_.Reports(kind); }

    // How bytes are written in commands and reports.
    static Json Bytes(std::string_view bytes);

private:
    ToolProcess process_;
    std::string url_;
};

}  // namespace brisko
