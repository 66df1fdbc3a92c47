// The task tab's sign-in panel: the gift boxes along their bar, and the month's calendar.
#pragma once

#include <vector>

#include "framework/events/notify.h"
#include "framework/scheduling/update_event_scheduler.h"
#include "gamecentre/common/server_date.h"
#include "gamecentre/signin/sign_in_views.h"
#include "platform/ui/tween.h"

namespace brisko {

class UISignInDateItem;
class UISignInRewardBox;

// Keep it for as long as its view. The view sets its own height.
class SignInContext : public INotifiable, public IUpdateable {
public:
    explicit SignInContext(UISignInBigView view);
    SignInContext(const SignInContext&) = delete;

    // Builds everything anew, for the server's date and the module's data.
    void Init();
    bool HandleNotify(const Notify& notify) override;
    void Update() override;

    void OnClickBox(UISignInRewardBox& box);
    uint32_t GetMakeUpPrice() const;
    void OnSignIn();
    void OnMakeUp() { OnSignIn(); }
    void OnClickFull() { ShowFull(true); }
    void OnClickLess() { ShowFull(false); }

private:
    void InitBoxes();
    void CreateCalendar();
    void RefreshProgressBar();
    void ShowFull(bool full);

    UISignInBigView view_;
    // Components of the view's nodes.
    std::vector<UISignInDateItem*> cells_;
    std::vector<UISignInRewardBox*> boxes_;
    Date today_{};
    bool isShowingFull_ = false;
    Tween progressTween_;
};

}  // namespace brisko
