// The two-way line to a game's page: commands come in by name, calls go out as script.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/manager.h"
#include "gamehost/bridge/bridge_message.h"
#include "gamehost/catalogue/game_version_info.h"
#include "platform/base/json.h"
#include "platform/base/signal.h"

namespace brisko {

class WebView;

// The steps of a game's start.
namespace FlowEnum {
constexpr const char* LOGIN = "Login";
constexpr const char* LOAD_CONFIG = "LoadConfig";
constexpr const char* ENTER_LOBBY = "EnterLobby";
constexpr const char* LAND_LOBBY = "LandLobby";
constexpr const char* LOAD_INDEX_FINISHED = "WebviewLoadFinished";
}  // namespace FlowEnum

class H5GameManager : public ManagedComponent {
public:
    // The latest game, also after it was closed.
    const std::optional<GameVersionInfo>& CurrGameVersion() const { return game_; }
    // Null while no game is open.
    WebView* GetWebView() const;
    bool IsWebViewShowing() const;
    // Whether this launch's page has reached its lobby.
    bool H5PageLoadFinished() const { return pageReady_; }

    // Lost without a web view. Until the page is ready a profile conflict waits and a pause is dropped.
    void CallJsFunction(std::string_view name, const std::optional<Json>& argument = {});

    // The page is ready: it gets the conflict notices that have waited for it.
    virtual void OnH5PageLoadFinished();
    virtual void NotifyApplicationPause(bool paused);
    virtual void NotifyApplicationQuit();
    virtual void Reload() {}
    // Shows the hub.
    virtual void Close();
    // The web view covers that node from now on.
    virtual void SetReferenceRect(const Node& reference);
    // Portrait.
    virtual void SetScreenOrientation();
    // Turns the screen, keeps it so and tells the app.
    static void TurnScreen(bool landscape);

    void ShowWebView();
    void HideWebView();

    // In milliseconds since 1970; 0 for a flow that was never recorded.
    int64_t GetFlowTimestamp(const std::string& flow) const;
    void SetFlowTimestamp(const std::string& flow, int64_t unixMs) { flowTimestamps_[flow] = unixMs; }

protected:
    using Handlers = Signal<const BridgeMessage&>;

    virtual void RegisterCallback() {}
    // Also ends the visit's replies.
    virtual void UnregisterAllCallback();
    virtual Handlers::Id RegisterWebViewCallback(const std::string& path, Handlers::Callback handler);
    virtual void UnregisterWebViewCallback(const std::string& path, Handlers::Id handler);
    void OnJSMessageReceived(const std::string& url, bool pathLowered);

    Node webViewNode_;
    std::optional<GameVersionInfo> game_;
    bool pageReady_ = false;

private:
    void PushAllWaitJsCall();

    std::map<std::string, Handlers> commands_;
    Lifetime visit_;
    std::map<std::string, int64_t> flowTimestamps_;
    // Arguments by function name, in the order first queued; null stands for none.
    Json waitingCalls_ = Json::object();
};

}  // namespace brisko
