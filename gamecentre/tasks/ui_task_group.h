// The hub's Task tab: the wheel, the sign-in calendar and the missions, scrolling under a fixed header.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/events/notify.h"
#include "gamecentre/tasks/task_group_view.h"
#include "platform/engine/component.h"
#include "platform/ui/tween.h"

namespace brisko {

class GameCenterPageContext;
class MissionContext;
class SignInContext;
class UIWheel;

// Put it on an empty node of the tab's size: the first Show builds the view there.
class UITaskGroup : public Component, public INotifiable {
public:
    static constexpr const char* kView = "UI/Menus/Pages/UITask/TaskGroup";

    // The tab that was set up last; null while there is none.
    static UITaskGroup* Instance();

    // Needs the mission list and both sign-in answers.
    void Show(GameCenterPageContext& parentContext, std::string_view jumpTo);
    // "sign" and "mission" glide to that group; an empty text goes to the top at once.
    void JumpTo(std::string_view jumpTo);
    // The wheel's label of the spins that are left.
    Transform SpinCoinFlyTo() const;
    const TaskGroupView& View() const { return view_; }

    bool HandleNotify(const Notify& notify) override;

private:
    void OnDestroy() override;

    void Init(GameCenterPageContext& parentContext);
    void InitWheel();
    void InitAvatar();
    void InitGuide();
    void AnyButtonClicked();

    void RefreshMoney() const;
    void RefreshAvatar() const;
    void RefreshVipStatus() const;

    void OnClickMission();
    void OnClickSignIn();
    void OnClickVip();
    void OnClickMoreBriskocoin();
    void OnClickAvatarToShowMine();

    TaskGroupView view_;
    bool inited_ = false;
    std::shared_ptr<SignInContext> signIn_;
    std::shared_ptr<MissionContext> missions_;
    UIWheel* wheel_ = nullptr;
    std::weak_ptr<GameCenterPageContext> parentContext_;
    std::vector<std::pair<Button, Signal<>::Id>> guideListeners_;
    Tween jump_;
};

}  // namespace brisko
