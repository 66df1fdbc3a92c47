/*
 * Ties engine-wide events to the services that need them: low memory unloads unused view
 * resources, and a return to the app clears the notifications shown. The low-memory handler is
 * added in OnCreate and removed by its id in OnQuit.
 */
#include "app/game_main.h"

#include "analytics/events/tn_bi.h"
#include "framework/core/debug_util.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/services/local_notifications.h"
#include "platform/ui/views.h"

namespace brisko {
namespace {

Routine ReportLaunch() {
    // Puts the report off to the end of the frame.
    co_await EndOfFrame();
    TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_FTE_LAUNCH_APP, true);
}

}  // namespace

void GameMain::OnCreate() {
    GetNode().KeepAcrossScenes();
    lowMemoryHandler_ = Engine::Current().lowMemory.Add([] {
        DebugUtil::LogError("Memory is low");
        Views::UnloadUnusedResources();
    });
}

void GameMain::OnFirstFrame() { StartRoutine(ReportLaunch()); }

void GameMain::OnFocus(bool focused) {
    DebugUtil::Log("Focus: {}", focused);
    if (focused) LocalNotifications::Instance().ClearShown();
}

// The engine saves the preferences once every component has heard of a pause.
void GameMain::OnPause(bool paused) {
    DebugUtil::Log("Paused: {}", paused);
    // The host is null until start-up has registered it in DoAfterRefreshGlobalData, and a pause
    // can come earlier.
    if (H5Manager* host = Hybird::H5()) host->NotifyApplicationPause(paused);
    if (!paused) LocalNotifications::Instance().ClearShown();
}

void GameMain::OnQuit() {
    DebugUtil::Log("Quit");
    if (H5Manager* host = Hybird::H5()) host->NotifyApplicationQuit();
    Engine::Current().lowMemory.Remove(lowMemoryHandler_);
}

}  // namespace brisko
