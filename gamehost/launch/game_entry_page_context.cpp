#include "gamehost/launch/game_entry_page_context.h"

#include <cmath>

#include "analytics/events/tn_bi.h"
#include "framework/images/image_loader.h"
#include "framework/ui/ui_manager.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/launch/game_launcher.h"
#include "gamehost/launch/launch_errors.h"
#include "gamehost/launch/zip_wrapper.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

constexpr float kEaseSeconds = 0.1f;
constexpr float kEaseShare = 0.08f;
constexpr float kExitButtonDelay = 3;

constexpr float PERCENT_START = 0.1f;
constexpr float PERCENT_UPDATE_START = 0.11f;
constexpr float PERCENT_UPDATE_END = 0.3f;
constexpr float PERCENT_UNZIP_START = 0.45f;
constexpr float PERCENT_UNZIP_END = 0.5f;
constexpr float PERCENT_LOAD_INDEX_START = 0.51f;
constexpr float PERCENT_LOAD_INDEX_END = 0.8f;
constexpr float PERCENT_H5GAME_LOAD_START = 0.9f;
constexpr float PERCENT_H5GAME_LOAD_END = 0.99f;
constexpr float PERCENT_ENTER_H5GAME_FINISHED = 1;

// The stretch of the bar that a notification stands for. One that carries no progress is a single point.
struct Stretch {
    NotifyTypes type;
    float start;
    float end = start;
};

constexpr Stretch kStretches[] = {
    {NotifyTypes::StartEnterH5Game, PERCENT_START},
    {NotifyTypes::UpdatingStarting, PERCENT_UPDATE_START},
    {NotifyTypes::UpdatingProgress, PERCENT_UPDATE_START, PERCENT_UPDATE_END},
    {NotifyTypes::UnzipStarting, PERCENT_UNZIP_START},
    {NotifyTypes::UnzipFinished, PERCENT_UNZIP_END},
    {NotifyTypes::LaunchH5Game, PERCENT_LOAD_INDEX_START},
    {NotifyTypes::LoadIndexPageProgress, PERCENT_LOAD_INDEX_START, PERCENT_LOAD_INDEX_END},
    {NotifyTypes::LoadIndexPageSuccess, PERCENT_LOAD_INDEX_END},
    {NotifyTypes::H5GameStartLoadAsset, PERCENT_H5GAME_LOAD_START, PERCENT_H5GAME_LOAD_END},
    {NotifyTypes::LandLobby, PERCENT_ENTER_H5GAME_FINISHED},
};

void DestroyTimer(std::shared_ptr<CanvasTimer>& timer) {
    if (const auto taken = std::exchange(timer, nullptr)) taken->Destroy();
}

}  // namespace

GameEntryPageContext::GameEntryPageContext(const Node& node) : BasePageContext({.contextName = kName}) {
    view = node;
}

bool GameEntryPageContext::SetupView() {
    loadingGroup_ = view.Find("UILoading");
    loadingSlider_ = view.Find("UILoading/Root/ProgressBar");
    gameUpdatingGroup_ = view.Find("UILaunchGame");

    const Node root = gameUpdatingGroup_.Find("Root");
    gameIconShadow_ = root.Find("LogoGroup/GameIconShadown");
    gameIconGroup_ = root.Find("LogoGroup/GameIconGroup");
    gameIcon_ = root.Find("LogoGroup/GameIconGroup/GameIcon");
    gameName_ = root.Find("LogoGroup/GameName");
    gameUpdatingSlider_ = root.Find("ProgressBar");
    progressText_ = root.Find("ProgressBar/ProgressText");
    infoText_ = root.Find("InfoText");
    exitButton_ = root.Find("CloseButton");
    exitButton_.SetActive(false);
    return true;
}

void GameEntryPageContext::BindViewCallbacks() {
    BindViewCallback(exitButton_, [this] { OnBtnExit(); });
}

void GameEntryPageContext::OnBtnExit() {
    DestoryExitButtonTimer();
    GameLauncher::Instance().ExitLaunchingH5Game();
}

bool GameEntryPageContext::OnNotify(const Notify& notify) {
    if (const auto* stretch = std::ranges::find(kStretches, notify.type, &Stretch::type);
        stretch != std::end(kStretches)) {
        targetProgress_ = std::lerp(stretch->start, stretch->end, notify.BodyOr(0.f));
    }

    switch (notify.type) {
        case NotifyTypes::SetLoadAssetText:
            ShowStartUp(notify.BodyOr<LoadAssetText>());
            break;
        case NotifyTypes::StartEnterH5Game:
            ShowLaunch();
            break;
        case NotifyTypes::PreStartH5Game:
            StartExitButtonTimer();
            break;
        case NotifyTypes::UpdatingStarting:
            if (const auto* update = notify.Body<GameUpdate>()) {
                ShowGame(update->game, update->firstStart
                                           ? "First time starting the game will take time to load"
                                           : "Game updating. More excellent features are coming soon");
            }
            break;
        case NotifyTypes::LaunchH5Game:
            if (const auto* game = notify.Body<GameVersionInfo>()) ShowGame(*game, "Game loading...");
            break;
        case NotifyTypes::LandLobby:
            OnLandLobby(notify.BodyOr<std::string>());
            break;
        case NotifyTypes::LoadIndexPageError:
            OnPageError(notify.BodyOr<PageFailure>().beforeLoad);
            break;
        case NotifyTypes::PlayerDiskFullError:
            ShowLaunchError(LaunchError::DiskSpace);
            break;
        default:
            break;
    }
    return false;
}

void GameEntryPageContext::ShowStartUp(const LoadAssetText& state) {
    gameUpdatingGroup_.SetActive(false);
    loadingGroup_.SetActive(state.showLoading);
    loadingSlider_.SetActive(state.showProgress);
    loadingSlider_.SetValue(state.progress);
}

void GameEntryPageContext::ShowLaunch() {
    // A launch that ended in a dialog has left its timers, and perhaps the button, behind.
    DestoryExitButtonTimer();
    gameUpdatingGroup_.SetActive(true);
    loadingGroup_.SetActive(false);
    ShowProgress(0);
    virtualLoadingTimer_ = UIManager::Instance().SceneCanvas()->CreateInfiniteTimer(kEaseSeconds);
    virtualLoadingTimer_->TriggerCallback = Guard([this] { VirtualLoading(); });
}

void GameEntryPageContext::ShowGame(const GameVersionInfo& game, std::string_view info) {
    GameHelper::DisplayIcon(gameIcon_, game.icon,
                            {.shadownObj = gameIconShadow_, .imageRootObj = gameIconGroup_});
    gameName_.SetPlainText(game.name);
    infoText_.SetPlainText(info);
}

void GameEntryPageContext::ShowProgress(float value) {
    shownProgress_ = value;
    const float shown = std::min(value, 1.f);
    gameUpdatingSlider_.SetValue(shown);
    progressText_.SetPlainText(fmt::format("{}%", std::lround(shown * 100)));
}

void GameEntryPageContext::VirtualLoading() {
    if (targetProgress_ > shownProgress_)
        ShowProgress(std::lerp(shownProgress_, targetProgress_, kEaseShare));
}

void GameEntryPageContext::StartExitButtonTimer() {
    DestroyTimer(exitButtonTimer_);
    exitButtonTimer_ = UIManager::Instance().SceneCanvas()->CreateTimer(kExitButtonDelay);
    exitButtonTimer_->TimeUpCallback = Guard([this] { exitButton_.SetActive(true); });
}

void GameEntryPageContext::DestoryExitButtonTimer() {
    DestroyTimer(virtualLoadingTimer_);
    DestroyTimer(exitButtonTimer_);
    exitButton_.SetActive(false);
}

void GameEntryPageContext::OnLandLobby(const std::string& scheme) {
    const Node fullScreen = Engine::Current().Root().FindDeep("ReferenceFullScreen");
    if (H5Manager* host = Hybird::H5(); host && fullScreen) {
        host->SetReferenceRect(fullScreen);
        host->OnH5PageLoadFinished();
    }
    ShowProgress(PERCENT_ENTER_H5GAME_FINISHED);
    DestoryExitButtonTimer();
    StorageManager::Instance().ApproachUploadProfile();
    TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_GAME_HOMEPAGE, false, scheme);
    TnBI::Instance().SendBriskoGameEvent(
        pb::BiEventBrisko::GAME_EVENT_ENTER_GAME_LOADING_PAGE_LOADING_SUCCESS, false, scheme);
}

// A page that failed to load may have broken files, so the next launch fetches them again. One that had
// loaded, or whose process ended, keeps them.
void GameEntryPageContext::OnPageError(bool beforeLoad) {
    DestoryExitButtonTimer();
    if (const H5Manager* host = Hybird::H5(); beforeLoad && host && host->CurrGameVersion()) {
        const GameVersionInfo& game = *host->CurrGameVersion();
        ZipWrapper::DeleteGameRes(game.zipName);
        VersionManager::Instance().RefreshGameVersionData(game.id, VersionManager::kDeletedVersion);
    }
    ShowLaunchError(LaunchError::Page);
}

}  // namespace brisko
