/*
 * Shows a gift box as closed, claimable or opened, and passes a tap on an unopened one to its
 * panel. Init must supply the gift before the state means anything, and RefreshState then works it
 * out from the gift and the module's total.
 */
#include "gamecentre/signin/ui_sign_in_reward_box.h"

#include <fmt/format.h>

#include "gamecentre/signin/sign_in_context.h"
#include "gamecentre/signin/sign_in_module.h"

namespace brisko {

void UISignInRewardBox::OnCreate() {
    view_.FindChildren(GetNode());
    view_.button.OnClick().Add(panel_.Guard([this] {
        if (!gift_.is_open()) panel_.OnClickBox(*this);
    }));
}

void UISignInRewardBox::Init(std::string giftKey, const pb::SignInGift& gift) {
    giftKey_ = std::move(giftKey);
    gift_ = gift;
    hasGift_ = true;
    Label(GetNode().Find("TextBox")).SetText(fmt::format("{}days", gift_.sign_in_days()));
    RefreshState();
}

void UISignInRewardBox::RefreshState() {
    // Being open is checked first, because an opened box has normally reached its days as well and
    // would otherwise look claimable again.
    const State state = gift_.is_open()                              ? Opened
                        : SignInModule::Instance().HasReached(gift_) ? Claimable
                                                                     : Closed;
    view_.animator.SetInteger("state", state);
    GetNode().Find("TextBox").SetActive(state == Closed);
    GetNode().Find("TextBox_Claim").SetActive(state == Claimable);
    GetNode().Find("TextBox_Received").SetActive(state == Opened);
}

void UISignInRewardBox::Open() {
    // The box holds a copy of the gift, so both this copy and the module's entry have to be
    // marked. The module recounts the badge as it does so.
    gift_.set_is_open(true);
    SignInModule::Instance().MarkOpened(giftKey_);
    RefreshState();
}

}  // namespace brisko
