// The dialog in which the wheel spins, with the coin balance and the VIP crown that prizes fly to.
#pragma once

#include <memory>

#include "framework/ui/contexts/base_dialog_context.h"
#include "gamecentre/wheel/wheel_views.h"

namespace brisko {

class UIWheel;

class UIWheelDialogContext : public BaseDialogContext {
public:
    static std::shared_ptr<UIWheelDialogContext> Open();

    UIWheelDialogContext()
        : BaseDialogContext(
              {"UIWheelDialogContext", "UI/Menus/Pages/UITask/UIWheelDialog", ViewCacheType::DontCache}) {}

    void OnSpin();
    void RefreshCurrency();
    // The close button: it does nothing while the wheel turns or shows its win.
    void Close();
    void Destroy() override;

    UIWheel* Wheel() const { return wheel_; }
    Transform CoinTarget() const { return view_.briskocoinIcon; }
    Transform VipTarget() const { return view_.vipImage; }

private:
    void BindViewCallbacks() override;

    UIWheelDialogView view_;
    UIWheel* wheel_ = nullptr;
};

// The rules of the wheel, which its template holds.
class UISpinInfoContext : public BaseDialogContext {
public:
    static void Open();

    UISpinInfoContext()
        : BaseDialogContext(
              {"UIWheelDialogContext", "UI/Menus/Pages/UITask/UIWheelExplain", ViewCacheType::DontCache}) {}

private:
    void BindViewCallbacks() override;
};

// The player's spins, as last fetched: the wheel dialog fetches them again when it closes.
class UISpinRecordContext : public BaseDialogContext {
public:
    static void Open();

    UISpinRecordContext()
        : BaseDialogContext(
              {"UIWheelDialogContext", "UI/Menus/Pages/UITask/UIWheelRecord", ViewCacheType::DontCache}) {}

private:
    void BindViewCallbacks() override;
};

}  // namespace brisko
