/*
 * Runs the server under node and builds its URL from the port it reports; process_ comes first,
 * since its constructor waits for a report.
 */
#include "tests/support/socket_io_server.h"

#include "platform/crypto/encoding.h"

namespace brisko {

SocketIoServer::SocketIoServer(const Json& options)
    : process_({"node", ToolProcess::Tool("socket_io/server.js"), JsonText(options)},
               "the Socket.IO server did not start; ./test.sh installs it"),
      url_("http://127.0.0.1:" + JsonText(process_.Reports("port").at(0))) {}

Json SocketIoServer::Bytes(std::string_view bytes) { return {{"hex", crypto::HexEncode(bytes)}}; }

}  // namespace brisko
