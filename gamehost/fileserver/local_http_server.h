// The start scene's component that serves the download folder, and so the games, to the web view.
#pragma once

#include <memory>

#include "framework/settings/configuration_controller.h"
#include "gamehost/fileserver/simple_http_server.h"
#include "platform/engine/component.h"

namespace brisko {

class LocalHttpServer : public Component {
public:
    struct Settings {
        // A page's localStorage belongs to its origin, so the port must not change between runs.
        int port = ConfigurationController::Instance().FileServerPort;
        int bufferSize = 16;  // KiB
        std::shared_ptr<const HttpController> controller;
    };

    LocalHttpServer() = default;
    explicit LocalHttpServer(Settings settings) : settings_(std::move(settings)) {}

    // Null until the component is created.
    static LocalHttpServer* Instance() { return FindInScene<LocalHttpServer>(); }
    static fs::path GetSaveFolderPath();

    void Init() { StartServer(); }
    // Replaces the server that runs.
    void StartServer();
    // Quits the application, which stops the server.
    void StopServer();

private:
    void OnCreate() override;
    void OnQuit() override;

    Settings settings_;
    std::unique_ptr<SimpleHTTPServer> myServer_;
};

}  // namespace brisko
