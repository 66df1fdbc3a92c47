#include "gamehost/fileserver/local_http_server.h"

#include "framework/files/file_path_tools.h"
#include "platform/engine/engine.h"

namespace brisko {

fs::path LocalHttpServer::GetSaveFolderPath() { return FilePathTools::PersistentDataPath_Platform(); }

void LocalHttpServer::StartServer() {
    myServer_.reset();  // Frees the port for its successor.
    myServer_ = std::make_unique<SimpleHTTPServer>(GetSaveFolderPath(), settings_.port, settings_.controller,
                                                   settings_.bufferSize);
    myServer_->OnJsonSerialized(JsonText);
}

void LocalHttpServer::StopServer() { Engine::Current().Quit(); }

void LocalHttpServer::OnCreate() {
    GetNode().KeepAcrossScenes();
    if (!myServer_) StartServer();
}

void LocalHttpServer::OnQuit() {
    if (myServer_) myServer_->Stop();
}

}  // namespace brisko
