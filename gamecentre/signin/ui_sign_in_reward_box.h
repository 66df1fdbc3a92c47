// A gift box of the sign-in panel.
#pragma once

#include <string>

#include "gamecentre/signin/sign_in_views.h"
#include "platform/engine/component.h"
#include "proto/sign_in.pb.h"
#include "protocol/messages.h"

namespace brisko {

class SignInContext;

class UISignInRewardBox : public Component {
public:
    // The values of the animator's parameter "state".
    enum State { Closed, Claimable, Opened };

    explicit UISignInRewardBox(SignInContext& panel) : panel_(panel) {}

    void Init(std::string giftKey, const pb::SignInGift& gift);
    const std::string& GiftKey() const { return giftKey_; }
    const pb::SignInGift& Data() const { return gift_; }

    void RefreshState();
    void Open();

private:
    void OnCreate() override;
    // The signed days may have changed while the box was out of sight.
    void OnEnable() override {
        if (hasGift_) RefreshState();
    }

    SignInContext& panel_;
    UISignInPrizeBoxView view_;
    std::string giftKey_;
    pb::SignInGift gift_;
    bool hasGift_ = false;
};

}  // namespace brisko
