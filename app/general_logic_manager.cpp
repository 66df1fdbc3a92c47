/*
 * Holds the start-up steps that GameEntry calls: first the singletons, then, once the server can
 * be reached, the configuration services and the web-view host. The functions keep no state of
 * their own; it all lives in the singletons.
 */
#include "app/general_logic_manager.h"

#include "analytics/hub/adconfig_config_manager.h"
#include "analytics/hub/config_hub_manager.h"
#include "analytics/remote/ad_logic_model.h"
#include "framework/core/debug_util.h"
#include "framework/data/game_data.h"
#include "framework/scheduling/application_manager.h"
#include "framework/ui/dialogs/privacy_policy.h"
#include "framework/ui/ui_manager.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "session/account/account_manager.h"

namespace brisko::GeneralLogicManager {

// Instance rather than Create: the plug-in layer starts first, and what it has registered must not be lost.
void InitOnGameStart() {
    ApplicationManager::Instance();
    GameData::Instance();
    NotifyManager::Instance();
    UIManager::Instance();
    AccountManager::Instance().Init();
    PrivacyPolicyModule::Instance();
}

void DoAfterRefreshGlobalData() {
    DebugUtil::Log("分层初始化");
    adconfigConfigManager::Instance().Init();
    // Set before Init, so that Init already finds it switched on.
    ConfigHubManager::Instance().AutoSync = true;
    ConfigHubManager::Instance().Init();
    DebugUtil::Log("分层初始化结束");
    AdLogicModel::Instance().GetRemotoConfig();
    Hybird::Instance().AddManager<H5Manager>(Hybird::kH5Game);
}

// Runs the callback in the same call, after the services have been started, not after they have
// fetched anything. An empty callback is skipped.
void InitOnDataAssetReady(const Action& callback) {
    DoAfterRefreshGlobalData();
    if (callback) callback();
}

void DestroyAll() {
    NotifyManager::Destroy();
    UIManager::Destroy();
    ApplicationManager::Destroy();
    PrivacyPolicyModule::Destroy();
    GameData::Destroy();
}

void QuitGame() { ApplicationManager::Quit(); }

}  // namespace brisko::GeneralLogicManager
