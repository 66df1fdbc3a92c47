/*
 * Carries calls both ways between the game's page and the host. Outgoing calls become scripts in
 * CallJsFunction, which holds back or drops some of them until OnH5PageLoadFinished has run.
 * Incoming URLs are parsed in OnJSMessageReceived and go to the handlers registered for their
 * path. UnregisterAllCallback ends both the handlers and the visit that their messages watch.
 */
#include "gamehost/web/h5_game_manager.h"

#include "framework/core/debug_util.h"
#include "framework/events/notify_manager.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/launch/game_launcher.h"
#include "gamehost/ports.h"
#include "platform/ui/screen.h"
#include "platform/web/web_view.h"

namespace brisko {
namespace {

constexpr const char* kNoCallback = "[WebViewBridge] No callback named {} is registered!";

}  // namespace

WebView* H5GameManager::GetWebView() const { return webViewNode_.GetComponent<WebView>(); }

bool H5GameManager::IsWebViewShowing() const { return webViewNode_.IsActiveSelf(); }

void H5GameManager::ShowWebView() {
    if (WebView* view = GetWebView()) view->Show();
}

void H5GameManager::HideWebView() {
    if (WebView* view = GetWebView()) view->Hide();
}

void H5GameManager::SetReferenceRect(const Node& reference) {
    if (WebView* view = GetWebView()) view->Follow(reference);
}

void H5GameManager::CallJsFunction(std::string_view name, const std::optional<Json>& argument) {
    WebView* view = GetWebView();
    // A pause is dropped, not kept, while the page is loading, because it would be out of date by
    // the time the page could hear it.
    if (!view || (!pageReady_ && name == CorvaneBridge::kApplicationPause)) return;
    if (!pageReady_ && name == CorvaneBridge::kProfileConflict) {
        // Kept by name, so a newer conflict replaces the one that waits. A call without an
        // argument is kept as null, which PushAllWaitJsCall turns back into a call without one.
        waitingCalls_[std::string(name)] = argument.value_or(Json());
        return;
    }
    // The argument may be the player's save, so it stays out of the log.
    view->Evaluate(fmt::format("{}({})", name, argument ? JsonText(*argument) : ""),
                   [name = std::string(name)](const WebView::ScriptResult& result) {
                       if (result.resultCode == WebView::ScriptResult::kSuccess) return;
                       DebugUtil::LogError("[WebViewBridge] {} Callback error : resultCode = {}, data = {}",
                                           name, result.resultCode, result.data);
                   });
}

void H5GameManager::OnH5PageLoadFinished() {
    // Must be set before the push, or CallJsFunction would put a waiting conflict straight back
    // into waitingCalls_. Where both queues hold the same name, the bridge's entry wins.
    pageReady_ = true;
    waitingCalls_.update(std::exchange(CorvaneBridge::WaitH5Call(), Json::object()));
    PushAllWaitJsCall();
}

void H5GameManager::PushAllWaitJsCall() {
    // The queue is emptied before the calls are made, so each is sent at most once and a call
    // queued meanwhile can't disturb the loop.
    const Json calls = std::exchange(waitingCalls_, Json::object());
    for (const auto& [name, argument] : calls.items()) {
        // Only these two names are passed on; anything else that the bridge had queued is dropped
        // here.
        if (name != CorvaneBridge::kProfileConflict && name != CorvaneBridge::kReplacedConflict) continue;
        if (argument.is_null())
            CallJsFunction(name);
        else
            CallJsFunction(name, argument);
    }
}

void H5GameManager::NotifyApplicationPause(bool paused) {
    CallJsFunction(CorvaneBridge::kApplicationPause, Json{{"result", paused}});
}

void H5GameManager::NotifyApplicationQuit() { CallJsFunction(CorvaneBridge::kApplicationQuit); }

void H5GameManager::Close() {
    // The source is that of the latest launch. One from a mission returns the player to the
    // mission page, any other to the plain hub.
    const bool fromMission = GameLauncher::Instance().LaunchH5GameSource() == "mission";
    if (auto* hub = Port<IHubPage>::Get()) hub->Show(fromMission ? "task.mission" : "");
}

void H5GameManager::SetScreenOrientation() { TurnScreen(false); }

void H5GameManager::TurnScreen(bool landscape) {
    const auto orientation = landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    Screen::SetOrientation(orientation);
    FireNotify(NotifyTypes::ScreenOrientationed, static_cast<int>(orientation));
}

int64_t H5GameManager::GetFlowTimestamp(const std::string& flow) const {
    // A flow without a timestamp gives 0.
    const auto found = flowTimestamps_.find(flow);
    return found == flowTimestamps_.end() ? 0 : found->second;
}

void H5GameManager::UnregisterAllCallback() {
    commands_.clear();
    // Messages already handed out watch this visit, so handlers that answer late can tell that it
    // is over.
    visit_.CancelCallbacks();
}

H5GameManager::Handlers::Id H5GameManager::RegisterWebViewCallback(const std::string& path,
                                                                   Handlers::Callback handler) {
    // Several handlers may share a path; the first one creates its entry. The returned id is
    // needed to remove this one alone.
    return commands_[path].Add(std::move(handler));
}

void H5GameManager::UnregisterWebViewCallback(const std::string& path, Handlers::Id handler) {
    const auto command = commands_.find(path);
    if (command == commands_.end()) return DebugUtil::Log(kNoCallback, path);
    command->second.Remove(handler);
    // An empty entry would still be found by OnJSMessageReceived, and a call without a handler
    // would then pass without an error in the log.
    if (command->second.Empty()) commands_.erase(command);
}

void H5GameManager::OnJSMessageReceived(const std::string& url, bool pathLowered) {
    auto message = BridgeMessage::Parse(url);
    // The call's own text stays out of the log, since it may carry a save.
    if (!message) {
        return DebugUtil::LogError("[WebViewBridge] Can't read a call of {}: it names no command",
                                   game_ ? game_->scheme : "");
    }
    const auto command = std::ranges::find_if(commands_, [&](const auto& entry) {
        // With pathLowered the call's spelling can't be relied on: a command registered as
        // openShop is also found by openshop, and the handler then sees openShop. Otherwise the
        // case must match.
        return pathLowered ? EqualsIgnoreCase(entry.first, message->Path) : entry.first == message->Path;
    });
    if (command == commands_.end()) return DebugUtil::LogError(kNoCallback, message->Path);

    // Spelled as the catalogue and the table spell them, which a URL does not promise.
    message->Scheme = game_->scheme;
    message->Path = command->first;
    message->visit = visit_.Watch();
    command->second(*message);
}

}  // namespace brisko
