// The bridge's commands about the visit: its progress, its facts and the ways out of it.
#include <cmath>

#include "framework/events/notify_manager.h"
#include "framework/settings/configuration_controller.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/ports.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "session/api/api_manager.h"

namespace brisko::CorvaneBridge {

void requestReload(const BridgeMessage&) { Hybird::H5()->Reload(); }

void requestCompileVersion(const BridgeMessage& message) {
    Reply(message, {{"result", ConfigurationController::Instance().version == 1 ? "debug" : "release"}});
}

void requestServerTime(const BridgeMessage& message) {
    // The time goes out as text, so the page must convert it before calculating with it.
    Reply(message, {{"result", true}, {"timestamp", std::to_string(APIManager::Instance().GetServerTime())}});
}

// The flow's name is sent back with its time, so the page can tell answers for several flows
// apart. Without a flow there is no reply.
void getTimestamp(const BridgeMessage& message) {
    if (const auto flow = message.Arg("flow"))
        Reply(message,
              {{"flow", *flow}, {"timestamp", std::to_string(Hybird::H5()->GetFlowTimestamp(*flow))}});
}

void notifyProgress(const BridgeMessage& message) {
    const auto step = message.Arg("step"), progress = message.Arg("progress");
    // Progress is required for both steps, though LAND_LOBBY does not use its value. A missing
    // step matches neither branch.
    if (!progress) return;
    if (step == FlowEnum::LAND_LOBBY) {
        FireNotify(NotifyTypes::LandLobby, message.Scheme);
    } else if (step == FlowEnum::ENTER_LOBBY) {
        const float fraction = ParseNumber<float>(*progress).value_or(0);
        // Listeners always get a finite number: unreadable, infinite and NaN values become 0. The
        // range is not limited, so 1.5 passes unchanged.
        FireNotify(NotifyTypes::H5GameStartLoadAsset, std::isfinite(fraction) ? fraction : 0.0F);
    }
}

void notifyAction(const BridgeMessage& message) {
    constexpr std::pair<std::string_view, NotifyTypes> kActions[] = {
        {"PassLevel", NotifyTypes::GamePassLevel},
        {"UseBoost", NotifyTypes::GameUseBoost},
        {"CostGameCurrency", NotifyTypes::GameCostCurrency},
    };
    for (const auto& [type, notification] : kActions) {
        // The type must match in case as well; an unknown or missing one fires nothing.
        if (message.Arg("type") == type) FireNotify(notification, message.Scheme);
    }
}

void requestGetRecommendList(const BridgeMessage& message) {
    if (const auto* catalogue = Port<IGameCatalogue>::Get())
        Reply(message, catalogue->GetRecommendList(message.Scheme));
}

void backToGameCenter(const BridgeMessage& message) {
    H5Manager::TurnScreen(false);
    if (H5Manager* host = Hybird::H5()) host->Close();
    // This fires even when there was no host to close. A message without a scheme sends an empty
    // value, so a listener must check for one before casting to a string.
    FireNotify(NotifyTypes::ExitLobby, message.Scheme.empty() ? std::any() : std::any(message.Scheme));
}

void requestJumpToGame(const BridgeMessage& message) {
    const auto scheme = message.Arg("scheme");
    const auto* found = scheme ? VersionManager::Instance().GameVersions().FindByScheme(*scheme) : nullptr;
    // Only a failed jump is answered here; a successful one leads straight into the launch.
    if (!found) return ReplyResult(message, false);
    // Copied because the pointer leads into a list owned by VersionManager, which may change while
    // the steps below run.
    GameVersionInfo game = *found;
    // Hidden rather than closed, because the launch below asks to reuse the open web view.
    Hybird::H5()->Hide();
    FireNotify(NotifyTypes::ExitLobby, message.Scheme);
    GameHelper::LaunchH5Game(std::move(game), true);
}

void applicationQuit(const BridgeMessage&) { Engine::Current().Quit(); }

}  // namespace brisko::CorvaneBridge
