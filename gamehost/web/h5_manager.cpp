#include "gamehost/web/h5_manager.h"

#include <cmath>

#include "analytics/events/report.h"
#include "framework/core/debug_util.h"
#include "framework/data/game_data.h"
#include "framework/events/notify_manager.h"
#include "framework/util/utils.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/catalogue/game_paths.h"
#include "gamehost/fileserver/simple_http_server.h"
#include "gamehost/web/hybird.h"
#include "platform/text/url.h"
#include "platform/ui/screen.h"
#include "platform/web/web_view.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

using Event = pb::BiEventBrisko;

// The error code of a catalogue entry that names no page that we may open.
constexpr int kUnusableEntry = -1;
// The error code that analytics gets when the page's process has ended.
constexpr int kPageProcessEnded = -1000;

std::optional<std::string> PageAddress(const GameVersionInfo& game) {
    if (!game.url.empty()) {
        const auto url = Url::Parse(game.url);
        return url && url->IsHttp() ? std::optional(game.url) : std::nullopt;
    }
    const auto paths = GamePaths::Of(game);
    if (!paths) return std::nullopt;
    if (!SimpleHTTPServer::WebLaunched()) return ToFileUrl(paths->versionFolder / "index.html");
    return fmt::format("http://localhost:{}/{}/{}/index.html", SimpleHTTPServer::LaunchedPort(),
                       PercentEncode(game.zipName), PercentEncode(game.version));
}

// Tells the page who and where it is.
std::string PageQuery(const GameVersionInfo& game) {
    const Rect safe = Screen::SafeArea();
    return fmt::format("time={}&apphost=true&version={}&release=1&playerid={}&safearea={}_{}_{}_{}_{}_{}",
                       Utils::GetTimeStampSeconds(), PercentEncode(game.version),
                       StorageManager::Instance().GetStorage<StorageCommon>().PlayerId(), std::ceil(safe.x),
                       std::ceil(safe.y), std::ceil(safe.width), std::ceil(safe.height), Screen::Width(),
                       Screen::Height());
}

}  // namespace

void H5Manager::Launch(GameVersionInfo game, std::function<void(bool)> loaded) {
    DestroyWebView();
    loaded_ = std::move(loaded);
    webViewNode_ = Node::Create("H5GameWebView", Hybird::Instance().GameGlobal());
    webViewNode_.AddComponent<WebView>(GamePaths::Root()).backPressed.Add(Guard([this] {
        CallJsFunction(CorvaneBridge::kOnBackButton);
    }));
    RealLaunch(std::move(game));
}

void H5Manager::ReusableLaunch(GameVersionInfo game) {
    if (GetWebView())
        RealLaunch(std::move(game));
    else
        Launch(std::move(game));
}

void H5Manager::RealLaunch(GameVersionInfo game) {
    // A visit that nobody ended still counts, and must not hear the next one's commands.
    Hide();
    game_ = std::move(game);
    pageReady_ = false;
    pageLoaded_ = false;
    ShowWebView();
    SetScreenOrientation();
    RegisterCallback();
    enterTimeStamp_ = Utils::GetTimeStamp();

    UserLocalDataItem& data = GameData::Instance().LocalData();
    if (std::ranges::count(data.myGameList, game_->id) == 0) data.myGameList.push_back(game_->id);
    data.OnEnterGame(game_->id);
    GameData::Instance().Save();

    LoadIndexPageOnStart();
}

void H5Manager::SetScreenOrientation() { TurnScreen(game_ && game_->orientation == "landscape"); }

void H5Manager::RegisterCallback() {
    for (const auto& command : CorvaneBridge::Commands())
        RegisterWebViewCallback(std::string(command.path), command.handler);
}

void H5Manager::LoadIndexPageOnStart() {
    WebView& view = *GetWebView();
    view.pageProgress.Add([](float progress) { FireNotify(NotifyTypes::LoadIndexPageProgress, progress); });
    view.pageFinished.Add(Guard([this](int, const std::string&) { OnPageFinished(); }));
    view.pageError.Add(Guard(std::bind_front(&H5Manager::OnPageErrorReceived, this)));
    view.pageProcessEnded.Add(Guard([this] { OnPageProcessEnded(); }));
    view.messageReceived.Add(Guard(std::bind_front(&H5Manager::OnJSMessageReceived, this)));
    Report(Event::GAME_EVENT_FTE_LOADING_GAME, {game_->scheme});

    const auto address = PageAddress(*game_);
    if (!address || !WebView::IsCustomScheme(game_->scheme))
        return OnPageErrorReceived(kUnusableEntry, "the catalogue entry is unusable");
    view.AddUrlScheme(game_->scheme);
    view.Load(*address + "?" + PageQuery(*game_),
              game_->url.empty() ? WebView::Trust::Folder : WebView::Trust::Origin);
}

void H5Manager::ResetWebviewSizeOnStart() {
    if (const Node reference = Engine::Current().Root().FindDeep("ReferenceLoading"))
        SetReferenceRect(reference);
}

void H5Manager::OnPageFinished() {
    pageLoaded_ = true;
    Report(Event::GAME_EVENT_FTE_LOADING_GAME_SUCCESS, {game_->scheme});
    SetFlowTimestamp(FlowEnum::LOAD_INDEX_FINISHED, Utils::GetTimeStamp());
    GetWebView()->pageFinished.Clear();
    GetWebView()->pageProgress.Clear();
    if (const auto loaded = loaded_) loaded(true);
    FireNotify(NotifyTypes::LoadIndexPageSuccess);
    Report(Event::GAME_EVENT_ENTER_GAME_LOADING_PAGE, {game_->scheme});
}

void H5Manager::OnPageErrorReceived(int code, const std::string& message) {
    DebugUtil::LogError("OnPageErrorReceived : errorCode = {}, msg = {}, scheme = {}", code, message,
                        game_->scheme);
    Report(Event::GAME_EVENT_LOADING_GAME_FAIL, {game_->scheme, std::to_string(code)});
    // A later load of a page that had loaded, such as the game's own navigation, ends only the visit.
    OnWebviewAnyError({.beforeLoad = !pageLoaded_});
}

void H5Manager::OnPageProcessEnded() {
    DebugUtil::LogError("The page's process of {} has ended", game_->scheme);
    Report(Event::GAME_EVENT_LOADING_GAME_FAIL, {game_->scheme, std::to_string(kPageProcessEnded)});
    OnWebviewAnyError({.beforeLoad = false});
}

void H5Manager::OnWebviewAnyError(PageFailure failure) {
    FireNotify(NotifyTypes::SetLoadAssetText, LoadAssetText{true, "An error has occurred", true, 1});
    WebView* view = GetWebView();
    if (!view) return;
    loaded_ = nullptr;
    UnregisterAllCallback();
    view->RemoveUrlScheme(game_->scheme);
    view->ClearPageHandlers();
    view->Stop();
    HideWebView();
    FireNotify(NotifyTypes::LoadIndexPageError, failure);
}

void H5Manager::RefreshDataOnClose() {
    if (game_ && enterTimeStamp_ > 0) {
        // A clock that was set back must not take play time away.
        const int64_t seconds =
            std::max<int64_t>(0, Utils::GetTimeStamp() - std::exchange(enterTimeStamp_, 0)) / 1000;
        auto& playTimes = StorageManager::Instance().GetStorage<StorageBrisko>().PlayTimeTotalSecondsDict;
        playTimes.Set(game_->scheme, playTimes.GetOr(game_->scheme) + seconds);
        Report(Event::GAME_EVENT_GAME_QUIT_CONFIRM,
               {.data1 = game_->scheme, .data2 = std::to_string(seconds), .isAuto = true});
    }
    if (WebView* view = GetWebView()) view->ClearPageHandlers();
    UnregisterAllCallback();
    ResetWebviewSizeOnStart();
}

void H5Manager::Close() {
    RefreshDataOnClose();
    DestroyWebView();
    H5GameManager::Close();
}

void H5Manager::Hide() {
    RefreshDataOnClose();
    if (WebView* view = GetWebView(); view && game_) view->RemoveUrlScheme(game_->scheme);
}

void H5Manager::Reload() {
    if (GetWebView()) Launch(*game_);
}

// The view lasts to the end of the frame, because its own page may be the caller.
void H5Manager::DestroyWebView() {
    if (WebView* view = GetWebView()) view->ClearPageHandlers();
    HideWebView();
    std::exchange(webViewNode_, {}).Destroy();
}

}  // namespace brisko
