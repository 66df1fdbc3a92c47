/*
 * Ties each command name to its handler and reply function, and carries answers back to the page.
 * A handler calls Reply, which finds the reply function by the message's path and hands it to
 * callbackJS; that drops the answer once the sender's visit has ended. callbackCurrGameJS is bound
 * to no visit: it calls the current host, or queues the call while there is none. The queue
 * belongs to the current engine.
 */
#include "gamehost/bridge/corvane_bridge.h"

#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"

namespace brisko::CorvaneBridge {
namespace {

// Games depend on every spelling here, the odd ones included.
constexpr Command kCommands[] = {
    {"getstorage", requestGetStorage, "callbackGetStorage"},
    {"uploadstorage", requesUploadStorage, "callbackUploadStorage"},
    {"selectstorage", requestSelectStorage},
    {"reload", requestReload},
    {"login", requestLogin, "callbackLogin"},
    {"bindfacebook", requestBindFacebook, "callbackBindFacebook"},
    {"bindapple", requestBindApple, "callbackBindApple"},
    {"getcomplieversion", requestCompileVersion, "callbackGetCompileVersion"},
    {"sendevent", sendEvent},
    {"getadconfig", getAdConfig, "callbackGetAdConfig"},
    {"getadusergroup", getAdUserGroup, "callbackADUserGroup"},
    {"isrewardready", isRewardReady, "callbackIsRewardReady"},
    {"playreward", playReward, "callbackPlayReward"},
    {"isinterstitialready", isInterstitialReady, "callbackIsInterstitialReady"},
    {"playinterstitial", playInterstitial, "callbackPlayInterstitial"},
    {"getbagdata", getBagData, "callbackGetBagData"},
    {"costbriskocoin", costBriskoCoin, "callbackCostBriskoCoin"},
    {"pullannouncement", pullAnnouncement, "callbackPullAnnouncement"},
    {"pullmail", pullMail, "callbackPullMail"},
    {"claimmail", claimMail, "callbackClaimMail"},
    {"pullcomplainmsg", pullComplainMsg, "callbackPullComplainMsg"},
    {"sendcomplainmsg", sendComplainMsg, "callbackSendComplainMsg"},
    {"likeus", likeUS},
    {"rateus", rateUS},
    {"clearnotifications", clearNotifications},
    {"sendnotification", sendNotification},
    {"applicationquit", applicationQuit},
    {"enablevibrate", enableVibrate},
    {"disablevibrate", disableVibrate},
    {"vibrate", vibrate},
    {"servertime", requestServerTime, "callbackServerTime"},
    {"notifyprogress", notifyProgress},
    {"notifyaction", notifyAction},
    {"requestTimestamp", getTimestamp, "callbackRequestTimestamp"},
    {"backtogamecenter", backToGameCenter},
    {"isdlcfloderexist", isDlcFloderExist, "callbackIsDLCFloderExist"},
    {"hasnewdlc", requestHasNewDLC, "callbackHasNewDLC"},
    {"downloaddlc", requestDownloadDLC, "callbackDownloadDLC"},
    {"unzipdlc", requestUnzipDLC, "callbackUnzipDLC"},
    {"crashlytics", uploadCrashlytics},
    {"getrecommendlist", requestGetRecommendList, "callbackGetRecommendList"},
    {"jumptogame", requestJumpToGame, "callbackJumpToGame"},
};

// A type of its own, under which the engine's slot holds the queue. It starts as an object, so an
// empty queue does not read as null.
struct WaitingCalls {
    Json byName = Json::object();
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Command> Commands() { return kCommands; }

void callbackJS(const BridgeMessage& message, std::string_view name, const std::optional<Json>& argument) {
    // A message that never had a visit is dropped here too.
    if (message.visit.expired()) return;
    if (H5Manager* host = Hybird::H5()) host->CallJsFunction(name, argument);
}

// The path must match the table exactly; an unknown one sends nothing. A handler that answers
// needs a reply name in its table row.
void Reply(const BridgeMessage& message, const Json& answer) {
    const auto command = std::ranges::find(kCommands, message.Path, &Command::path);
    if (command != std::end(kCommands)) callbackJS(message, command->reply, answer);
}

void ReplyResult(const BridgeMessage& message, bool result) { Reply(message, {{"result", result}}); }

// At most one call per function waits: queueing callbackOnBackButton twice leaves one entry, with
// the second argument.
void callbackCurrGameJS(const std::string& name, const std::optional<Json>& argument) {
    if (H5Manager* host = Hybird::H5())
        host->CallJsFunction(name, argument);
    else
        WaitH5Call()[name] = argument.value_or(Json());
}

// Gives the queue itself, not a copy. callbackCurrGameJS only adds or overwrites entries, so
// taking them out is up to the caller of this function.
Json& WaitH5Call() { return Engine::Current().Slot<WaitingCalls>().byName; }

}  // namespace brisko::CorvaneBridge
