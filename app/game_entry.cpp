/*
 * Runs the start-up as a chain in which one step starts the next: privacy dialog, connection
 * check, configuration services, a limited wait for update data, login, and then the default game
 * or the hub. Dialog buttons lead back into the step that showed them. The answers of the update
 * check and of the login are only stored in resUpdateLevel_ and loginResult_, which two routines
 * poll before they move the chain on. AutoLogin is also the way back in for a later login.
 */
#include "app/game_entry.h"

#include "analytics/events/tn_bi.h"
#include "app/game_manager.h"
#include "app/general_logic_manager.h"
#include "framework/images/atlas_manager.h"
#include "framework/scheduling/application_manager.h"
#include "framework/settings/configuration_controller.h"
#include "framework/ui/dialogs/general_dialog_context.h"
#include "framework/ui/dialogs/privacy_policy.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/catalogue/game_center_module.h"
#include "gamecentre/missions/mission_module.h"
#include "gamecentre/signin/sign_in_module.h"
#include "gamecentre/tables/default_game_config.h"
#include "gamecentre/tables/remote_config_manager.h"
#include "gamecentre/vip/vip_module.h"
#include "gamecentre/wallet/wallet_module.h"
#include "gamecentre/wheel/spin_module.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/launch/game_entry_page_context.h"
#include "gamehost/launch/game_launcher.h"
#include "gamehost/ports.h"
#include "platform/engine/time.h"
#include "platform/net/reachability.h"
#include "platform/ui/screen.h"
#include "plugins/attribution/adjust_plugin.h"
#include "plugins/sdk.h"
#include "session/account/account_manager.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

using Event = pb::BiEventBrisko;

// Limit of the wait in WaitCheckAppVersion, after which start-up goes on with whatever has
// arrived.
constexpr double kMaxPatchingSeconds = 5;

void Report(TnBI::GameEventType event) { TnBI::Instance().SendBriskoGameEvent(event, true); }

void ShowStatus(std::string text) {
    FireNotify(NotifyTypes::SetLoadAssetText, LoadAssetText{.showLoading = true, .text = std::move(text)});
}

void InitModules() {
    SignInModule::Instance().Init();
    MissionModule::Instance().Init();
    VipModule::Instance().Init();
    SpinModule::Instance().Init();
}

// The table only names the first default game: once stored, that one stays.
const GameVersionInfo* FindDefaultGame(StorageBrisko& storage) {
    const auto& rows = Config::DefaultGame::DefaultGameConfigManager::Instance().DefaultGameList;
    // With an empty table nothing is stored, and the storage is asked again on the next run of the
    // login step.
    if (storage.DefaultGame().value_or("").empty() && !rows.empty())
        storage.DefaultGame.Set(rows.front().scheme);
    // Read again because the line above may just have stored it. A null result, for lack of a
    // scheme, sends OnLoginResult to the hub.
    const std::string scheme = storage.DefaultGame().value_or("");
    return scheme.empty() ? nullptr : VersionManager::Instance().GameVersions().FindByScheme(scheme);
}

// True if the version check finds that the game needs no update or has only to be unzipped for the
// first time. OnLoginResult passes the answer on to the launcher.
bool CanStartOffline(const GameVersionInfo& game) {
    const auto need = GameHelper::GetH5GameVersionResult(game);
    return need == EH5GameVersionResult::NO_NEED_UPDATE || need == EH5GameVersionResult::FIRST_TIME_UNZIP;
}

}  // namespace

void GameEntry::OnCreate() {
    Engine::Current().SetTargetFrameRate(60);
    Screen::SetSleepTimeout(1800);
    Adaptix::SDK::GetInstance().Initialize(false);
    StorageManager::Instance().Init();
    GeneralLogicManager::InitOnGameStart();
    // Has to happen before OnFirstFrame, which shows the loading page through UIManager.
    UIManager::Instance().SetMainCanvas(*this);
}

void GameEntry::OnFirstFrame() {
    UIManager::Instance().ShowPage(
        std::make_shared<GameEntryPageContext>(GetNode().Find("Pages/UIGameEntry")));
    ShowStatus("Connecting to server...");
    BaseCanvas::OnFirstFrame();
    TryShowPrivacy();
}

// The dialog calls this same method back, so the question is put again until ShouldShowPrivacy
// turns false; only then does the chain go on. The event is reported each time the dialog is
// shown.
void GameEntry::TryShowPrivacy() {
    if (!PrivacyPolicyModule::Instance().ShouldShowPrivacy()) return OnDataAssetReady();
    UIManager::Instance().ShowDialog(
        std::make_shared<PrivacyPolicyContext>(Guard([this] { TryShowPrivacy(); })), UIType::Dialog);
    Report(Event::GAME_EVENT_FTE_PRIVACY_POP);
}

// Asks whether the API server in the settings can be reached. If not, the dialog's button runs
// this check again, whatever value it passes, so the chain doesn't get past this step without a
// connection.
void GameEntry::OnDataAssetReady() {
    if (Reachability::Current(ConfigurationController::Instance().APIServerURL()) !=
        NetworkReachability::NotReachable) {
        // The callback runs before InitOnDataAssetReady returns, so the next step follows within
        // this call.
        return GeneralLogicManager::InitOnDataAssetReady([this] { OnEventAssetReady(); });
    }
    const auto dialog = std::make_shared<GeneralDialogContext>();
    dialog->title = "Error";
    dialog->desc = "Failed to connect to the server. Please check your Internet connection and try again.";
    dialog->hideCloseBtn = true;
    dialog->notDestroyAfterTouchBG = true;
    dialog->buttonCallback = Guard([this](bool) { OnDataAssetReady(); });
    UIManager::Instance().ShowDialog(dialog);
}

void GameEntry::OnEventAssetReady() {
    ShowStatus("Patching...");
    // The callback only stores the level. NON stands for no answer yet, which is what
    // WaitCheckAppVersion tests for.
    VersionManager::Instance().InitStart(
        Guard([this](EVersionUpdateLevel level) { resUpdateLevel_ = level; }));
    GameCenterModule::Instance().RequestGameList();
    WalletModule::Instance().InitData();
    RemoteConfigManager::Instance().Init();
    // Started after the requests it waits for. The wallet data is requested as well, but the
    // routine doesn't wait for it.
    waitResUpdate_ = ApplicationManager::Instance().StartRoutine(*this, WaitCheckAppVersion());
}

// Waits for the update level, the game list and the remote configuration together, or for the time
// limit. If the first two are there after 2 seconds and the third stays out, it goes on just after
// 5 seconds.
Routine GameEntry::WaitCheckAppVersion() {
    const double start = Time::Now();
    // The lambda may refer to the local start because a coroutine's locals live on in its frame
    // while it is suspended.
    co_await WaitUntil([&] {
        return Time::Now() - start > kMaxPatchingSeconds ||
               (resUpdateLevel_ != EVersionUpdateLevel::NON &&
                GameCenterModule::Instance().FetchedRemoteData() &&
                RemoteConfigManager::Instance().IsFinished());
    });
    ApplicationManager::Instance().StopRoutine(waitResUpdate_);
    // Also reached when time has run out, so IsFinished may still be false here.
    RemoteConfigManager::Instance().OnConfigShouldReady();
    waitResUpdate_ = {};
    Report(Event::GAME_EVENT_FTE_ENTER_LOGIN_SCREEN);
    for (const char* atlas : {"UICommonAtlas", "GameIconAtlas", "FrontPageAtlas"})
        AtlasManager::PreloadSpriteAtlas(atlas);
    AutoLogin();
}

void GameEntry::AutoLogin() {
    ShowStatus("Logging in...");
    // A login that is run again is waited for anew, and once.
    loginResult_ = LoginResultEnum::Non;
    ApplicationManager::Instance().StopRoutine(waitLogin_);
    waitLogin_ = ApplicationManager::Instance().StartRoutine(*this, WaitLogin());
    // Comes last: if the login answered during this call, a later reset of loginResult_ would wipe
    // the answer and WaitLogin would wait on. The second callback carries no value and counts as a
    // failure.
    AccountManager::Instance().Login(Guard([this](bool success) { EndLogin(success); }),
                                     Guard([this] { EndLogin(false); }));
}

void GameEntry::EndLogin(bool success) {
    // The attribution plug-in may be null, and only a successful login is tracked with it.
    if (const auto& attribution = Adaptix::SDK::GetInstance().adjustPlugin; success && attribution) {
        attribution->TrackEvent("social_login", 0, "{}");
    }
    ShowStatus(success ? "Login successful" : "Login failed");
    // Any value but Non ends the wait in WaitLogin, so a failure moves the chain on as well.
    loginResult_ = success ? LoginResultEnum::Success : LoginResultEnum::Failed;
    Report(success ? Event::GAME_EVENT_FTE_LOGIN_SUCCESS : Event::GAME_EVENT_LOGIN_FAIL);
}

// Polling keeps the next step to one run for each AutoLogin at most, even if EndLogin is called
// twice.
Routine GameEntry::WaitLogin() {
    co_await WaitUntil([this] { return loginResult_ != LoginResultEnum::Non; });
    OnLoginResult();
}

// Also after a failed login: the games on the device can be played without one.
void GameEntry::OnLoginResult() {
    GameManager::Instance().Init();
    InitModules();
    auto& storage = StorageManager::Instance().GetStorage<StorageBrisko>();
    // Counts the passes through this step, so a repeated login raises it too.
    storage.EnterAppCount.Set(storage.EnterAppCount() + 1);

    if (const GameVersionInfo* game = FindDefaultGame(storage)) {
        // A default game is launched straight away, and the hub is left out. Without one the hub
        // is shown, provided that its port is plugged.
        GameLauncher::Instance().PreLaunchH5Game(*game, "", CanStartOffline(*game), false);
    } else if (auto* hub = Port<IHubPage>::Get()) {
        hub->Show("");
    }
}

}  // namespace brisko
