/*
 * Shows what a gift box holds and, if it can be claimed, asks the server to open it. Whoever
 * creates the dialog fills its public fields before showing it, because the texts are set from
 * them while the view is bound. A tap then either closes the dialog or sends one request. Success
 * reports the event, marks the box through OpenCallback, updates the wallet and closes, while
 * failure shows a notice and closes.
 */
#include "gamecentre/signin/sign_in_claim_box_context.h"

#include <fmt/format.h>

#include "framework/ui/ui_manager.h"
#include "gamecentre/rewards/error_notice_helper.h"
#include "gamecentre/rewards/ui_reward_item.h"
#include "gamecentre/wallet/wallet_module.h"
#include "session/api/api_manager.h"

namespace brisko {
namespace {

using Bi = pb::BiEventBrisko;

// By the box's signed days. Other boxes are not reported.
constexpr std::pair<uint32_t, TnBI::GameEventType> kOpenedEvents[] = {
    {1, Bi::GAME_EVENT_GET_REWARD_SUCCESS_DAY1},   {5, Bi::GAME_EVENT_GET_REWARD_SUCCESS_DAY5},
    {11, Bi::GAME_EVENT_GET_REWARD_SUCCESS_DAY11}, {18, Bi::GAME_EVENT_GET_REWARD_SUCCESS_DAY18},
    {28, Bi::GAME_EVENT_GET_REWARD_SUCCESS_DAY28},
};

}  // namespace

void SignInClaimBoxContext::BindViewCallbacks() {
    BindViewCallback(view.Find("ImagePopButton/ClaimButton"), [this] { OnClickClaim(); });
    const auto show = [this](std::string_view cell, const ItemData& item) {
        view.Find("__RewardGroup").Find(cell).GetOrAddComponent<UIRewardItem>().Init(item, false);
    };
    show("UIRewardItem1", {RewardIconConstants::BriskoCoin, Data.quantity()});
    show("UIRewardItem2", {RewardIconConstants::SpinCoin, Data.spin_coin()});
    Label(view.Find("TextUISignInPop01")).SetText(fmt::format("Sign-in {} days reward", Data.sign_in_days()));
    Label(view.Find("ImagePopButton/ClaimButton/TextPopButton")).SetText(CanClaim ? "Claim" : "OK");
    Transform(view).SetFlag("claimable", CanClaim);
}

void SignInClaimBoxContext::OnClickClaim() {
    // Without a claim the same button reads "OK" and just closes the dialog.
    if (!CanClaim) return Destroy();
    // The first tap swaps false for true and goes on, and a later tap finds true and stops.
    // Nothing resets the flag, since both outcomes of the request destroy the dialog.
    if (std::exchange(claiming_, true)) return;
    pb::COpenSignInGift request;
    request.set_sign_in_gift_id(GiftKey);
    // The answer must reach the wallet even if the dialog has gone with its page.
    const auto self = SharedAs<SignInClaimBoxContext>();
    APIManager::Instance().Send<pb::SOpenSignInGift>(
        request, [self](const pb::SOpenSignInGift& answer) { self->OnOpened(answer); },
        [self](pb::ErrorCode code, const std::string& message, const pb::Message*) {
            ErrorNoticeHelper::NoticeError(code, message);
            self->Destroy();
        });
}

void SignInClaimBoxContext::OnOpened(const pb::SOpenSignInGift& answer) {
    // A box of 5 signed days sends the DAY5 event. One of 7 days matches no entry and sends
    // nothing.
    for (const auto& [days, event] : kOpenedEvents) {
        if (days == Data.sign_in_days()) TnBI::Instance().SendBriskoGameEvent(event);
    }
    UIManager::Instance().ShowFloatingTips("Reward has been claimed");
    CallOnce(OpenCallback);
    // The balances come from the answer, not from adding the box's contents to what the wallet
    // holds.
    WalletModule::Instance().OnBalances(
        answer.brisko_coin(), answer.spin_coin(),
        {Bi::ITEM_CHANGE_REASON_SIGNIN, GiftKey, std::to_string(Data.sign_in_days())});
    Destroy();
}

}  // namespace brisko
