/*
 * Plugs the ports of the layers first and only then gives the engine the scene to build, so that
 * components find the ports in place. Nothing of the scene is built directly here: BuildScene is
 * handed over as a function.
 */
#include "app/start_scene.h"

#include "analytics/events/tn_bi.h"
#include "analytics/wiring.h"
#include "app/game_entry.h"
#include "app/game_main.h"
#include "app/sdk_events_handler.h"
#include "framework/device/system_infomation.h"
#include "gamecentre/wiring.h"
#include "gamehost/fileserver/local_http_server.h"
#include "platform/ui/views.h"
#include "plugins/wiring.h"
#include "session/wiring.h"

namespace brisko {
namespace {

void BuildScene() {
    const Node main = Node::Create("GameMain");
    main.AddComponent<GameMain>();
    main.AddComponent<SDKEventsHandler>();
    main.AddComponent<SDKManager>();
    main.AddComponent<TnBI>();
    main.AddComponent<LocalHttpServer>();
    // GameEntry comes after TnBI, through which its steps report.
    Views::Instantiate(Views::kStartScene).AddComponent<GameEntry>();
}

}  // namespace

void LoadStartScene() {
    PlugSessionPorts();
    PlugAnalyticsPorts();
    PlugPluginPorts();
    PlugGameCentrePorts();

    SystemInfomation::Instance().RequestADID();
    Engine::Current().LoadScene(BuildScene);
}

}  // namespace brisko
