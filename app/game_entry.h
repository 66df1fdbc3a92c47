// The start scene's canvas, and the start-up chain from the loading page to the hub or the default game.
#pragma once

#include "framework/ui/canvas/base_canvas.h"
#include "gamehost/catalogue/version_manager.h"

namespace brisko {

enum class LoginResultEnum { Non, Success, Failed };

// An exception in a step stops the chain there.
class GameEntry : public BaseCanvas {
public:
    EVersionUpdateLevel ResUpdateLevel() const { return resUpdateLevel_; }
    LoginResultEnum LoginResult() const { return loginResult_; }

    // Both run the login step, and all that follows it, again.
    void OnAppVersionUpdated() { AutoLogin(); }
    void Relogin(bool /*unused*/) { AutoLogin(); }

private:
    // In the order in which they run.
    void OnCreate() override;
    void OnFirstFrame() override;
    void TryShowPrivacy();
    void OnDataAssetReady();
    void OnEventAssetReady();
    Routine WaitCheckAppVersion();
    void AutoLogin();
    void EndLogin(bool success);
    Routine WaitLogin();
    void OnLoginResult();

    EVersionUpdateLevel resUpdateLevel_ = EVersionUpdateLevel::NON;
    LoginResultEnum loginResult_ = LoginResultEnum::Non;
    RoutineHandle waitResUpdate_;
    RoutineHandle waitLogin_;
};

}  // namespace brisko
