// Serves a folder, and optionally a controller's operations, to the web view over loopback.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "gamehost/fileserver/http_controller.h"
#include "platform/base/files.h"
#include "platform/net/http_listener.h"

namespace brisko {

class SimpleHTTPServer {
public:
    using JsonWriter = std::function<std::string(const Json&)>;

    // Starts at once, and reports to analytics whether it could. Port 0 picks a free one;
    // `bufferSize` is in KiB.
    SimpleHTTPServer(fs::path root, int port, std::shared_ptr<const HttpController> controller,
                     int bufferSize);
    SimpleHTTPServer(fs::path root, int port, int bufferSize)
        : SimpleHTTPServer(std::move(root), port, nullptr, bufferSize) {}

    // Whether a server has started in this engine, and on which port. Stopping changes neither.
    static bool WebLaunched() { return LaunchedPort() != 0; }
    static int LaunchedPort();

    int Port() const { return port_; }
    void Stop() { listener_.reset(); }

    // Without a writer, every operation is answered with status 500.
    void OnJsonSerialized(JsonWriter writer);

private:
    void Initialize(int bufferSize);
    HttpReply Process(const HttpIncoming& request) const;
    std::optional<HttpReply> TryServeFile(std::string_view path) const;
    const ControllerOperation* TryParseToController(std::string_view path) const;
    HttpReply CallOperation(const ControllerOperation& operation, const std::string& query) const;
    HttpReply NotFound(std::string_view path) const;

    const fs::path rootDirectory_;
    const std::shared_ptr<const HttpController> methodController_;
    int port_;
    mutable std::mutex writerMutex_;
    JsonWriter writer_;
    std::optional<HttpListener> listener_;  // Last, so that its thread ends first.
};

}  // namespace brisko
