#include "tests/support/socket_io_server.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/crypto/encoding.h"

namespace brisko {

SocketIoServer::SocketIoServer(const Json& options) {
    const fs::path project = fs::canonical(ProgramFolder() / "../resources").parent_path();
    std::string program = "node", script = project / "tools/socket_io/server.js",
                settings = JsonText(options);
    char* arguments[] = {program.data(), script.data(), settings.data(), nullptr};

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket pair");
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    ::posix_spawnp(&process_, arguments[0], &actions, nullptr, arguments, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    channel_ = ends[0];

    while (output_.find('\n') == output_.npos) {
        if (!Receive(0))
            throw std::runtime_error("the Socket.IO server did not start; ./test.sh installs it");
    }
    url_ = "http://127.0.0.1:" + JsonText(Reports("port").at(0));
}

SocketIoServer::~SocketIoServer() {
    ::shutdown(channel_, SHUT_WR);
    ::waitpid(process_, nullptr, 0);
    ::close(channel_);
}

void SocketIoServer::Command(const std::string& name, const Json& value) {
    const std::string line = JsonText(Json::object({{name, value}})) + '\n';
    if (::send(channel_, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line))
        throw std::runtime_error("the Socket.IO server has ended");
}

std::vector<Json> SocketIoServer::Reports(const std::string& kind) {
    while (Receive(MSG_DONTWAIT)) continue;
    std::vector<Json> reports;
    for (const std::string& line : Split(output_, '\n')) {
        if (const auto report = ParseJson(line); report && report->contains(kind))
            reports.push_back(report->at(kind));
    }
    return reports;
}

Json SocketIoServer::Bytes(std::string_view bytes) { return {{"hex", crypto::HexEncode(bytes)}}; }

bool SocketIoServer::Receive(int flags) {
    char buffer[4096];
    const ssize_t count = ::recv(channel_, buffer, sizeof buffer, flags);
    if (count > 0) output_.append(buffer, count);
    return count > 0;
}

}  // namespace brisko
