/*
 * Keeps the outcome of the tracking prompt, and a state text fetched over HTTP, in the
 * preferences. Both answers to the prompt leave the same mark, so the preference tells that an
 * answer came but not which one. The fetch is a routine that waits frame by frame, and it writes
 * the state only after a success with a body, so a failure leaves the earlier text in place.
 */
#include "plugins/device/ios_att_manager.h"

#include "framework/core/debug_util.h"
#include "framework/settings/configuration_controller.h"
#include "platform/net/http_client.h"
#include "platform/storage/preferences.h"

namespace brisko {
namespace {

void RememberAnswer(std::string_view answer) {
    Prefs().SetString(iOSATTManager::KEY_ATT_REQUEST_ALREADY, "1");
    DebugUtil::Log("[iOSATTManager] {}", answer);
}

void StoreState(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        // A finished request failed by its status, logged as "HTTP 404" for example; an unfinished
        // one has only its error text, which may be empty.
        const std::string why =
            response.IsFinished() ? fmt::format("HTTP {}", response.status) : response.error;
        return DebugUtil::LogError("[iOSATTManager] Error : {}", why.empty() ? "no answer" : why);
    }
    if (response.body.empty()) return DebugUtil::LogError("[iOSATTManager] text is null");
    Prefs().SetString(iOSATTManager::KEY_ATT_STATE_VALUE, response.body);
    DebugUtil::Log("[iOSATTManager] State Value : {}", response.body);
}

}  // namespace

void iOSATTManager::AutoTracking() {
    if (Prefs().GetInt(KEY_ATT_FORBID) == 1) DebugUtil::Log("[iOSATTManager] alrady forbid.");
}

void iOSATTManager::SetForbidAutoModeState(bool forbid) { Prefs().SetInt(KEY_ATT_FORBID, forbid); }

Routine iOSATTManager::RequestATTState() {
    const std::string& url = ConfigurationController::Instance().ATTStateURL;
    DebugUtil::Log("[iOSATTManager] RequestATTState {}", url);
    const HttpCall call = HttpClient::Instance().Send({.url = url});
    while (!call.IsDone()) co_await NextFrame();
    StoreState(call.Response());
}

void iOSATTManager::OnATTAccepted(std::string_view) { RememberAnswer("OnATTAccepted"); }
void iOSATTManager::OnATTRefused(std::string_view) { RememberAnswer("OnATTRefused"); }

}  // namespace brisko
