// The commands that a hosted game can give the app. docs/bridge.md describes them from the game's side.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamehost/bridge/bridge_message.h"
#include "platform/base/json.h"

namespace brisko::CorvaneBridge {

// The page functions that the app calls unasked.
constexpr const char* kApplicationPause = "callbackApplicationPause";
constexpr const char* kApplicationQuit = "callbackApplicationQuit";
constexpr const char* kOnBackButton = "callbackOnBackButton";
constexpr const char* kProfileConflict = "callbackProfileConflict";
constexpr const char* kReplacedConflict = "callbackReplacedConflict";

// No interstitial this close to the day's first login, in milliseconds.
constexpr int64_t IntervalTime = 600'000;
// Of the local notifications that games schedule: red, green, blue, alpha.
constexpr std::array<uint8_t, 4> COLOR_NOTIFICATION{255, 68, 68, 255};
// The store page of an app, by its id.
constexpr const char* STR_MARKET = "market://details?id={0}";

using Handler = void(const BridgeMessage& message);

struct Command {
    std::string_view path;
    Handler* handler;
    // The page function that gets the answer; empty for a command that has none.
    std::string_view reply;
};
std::span<const Command> Commands();

// Calls a function of the page that sent `message`, if that page is still there.
void callbackJS(const BridgeMessage& message, std::string_view name, const std::optional<Json>& argument);
// The same with the reply function of the message's command.
void Reply(const BridgeMessage& message, const Json& answer);
void ReplyResult(const BridgeMessage& message, bool result);

// Calls a function of whichever game runs. Before the host exists, the call waits in WaitH5Call.
void callbackCurrGameJS(const std::string& name, const std::optional<Json>& argument = {});
// An object of arguments by function name, in the order first queued; null stands for no argument.
Json& WaitH5Call();

// Save and account.
Handler requestGetStorage, requesUploadStorage, requestSelectStorage, requestLogin, requestBindFacebook,
    requestBindApple;
// The visit. backToGameCenter also takes an empty message.
Handler requestReload, requestCompileVersion, requestServerTime, notifyProgress, notifyAction, getTimestamp,
    backToGameCenter, requestGetRecommendList, requestJumpToGame, applicationQuit;
// Ads and reports.
Handler getAdConfig, getAdUserGroup, isRewardReady, playReward, isInterstitialReady, playInterstitial,
    sendEvent, uploadCrashlytics;
// Coins, mail and support.
Handler getBagData, costBriskoCoin, pullAnnouncement, pullMail, claimMail, pullComplainMsg, sendComplainMsg;
// The device.
Handler likeUS, rateUS, clearNotifications, sendNotification, enableVibrate, disableVibrate, vibrate;
// Downloadable content.
Handler isDlcFloderExist, requestHasNewDLC, requestDownloadDLC, requestUnzipDLC;

}  // namespace brisko::CorvaneBridge
