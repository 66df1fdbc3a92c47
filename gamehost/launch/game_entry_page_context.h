// The app's first page. It shows the start-up, and every launch of a game returns to it.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/canvas/canvas_timer.h"
#include "framework/ui/contexts/base_page_context.h"
#include "gamehost/catalogue/game_version_info.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brisko {

class GameEntryPageContext : public BasePageContext {
public:
    static constexpr char kName[] = "GameEntryPageContext";

    // Works on that node of the scene, and has no view of its own.
    explicit GameEntryPageContext(const Node& node);

    void OnBtnExit();

protected:
    bool SetupView() override;
    void BindViewCallbacks() override;
    bool OnNotify(const Notify& notify) override;

private:
    void ShowStartUp(const LoadAssetText& state);
    void ShowLaunch();
    void ShowGame(const GameVersionInfo& game, std::string_view info);
    void ShowProgress(float value);
    void VirtualLoading();
    void StartExitButtonTimer();
    void DestoryExitButtonTimer();
    void OnLandLobby(const std::string& scheme);
    void OnPageError(bool beforeLoad);

    Node loadingGroup_;
    Slider loadingSlider_;
    Node gameUpdatingGroup_;
    Node gameIconShadow_;
    Node gameIconGroup_;
    Image gameIcon_;
    Label gameName_;
    Slider gameUpdatingSlider_;
    Label progressText_;
    Label infoText_;
    Button exitButton_;

    std::shared_ptr<CanvasTimer> virtualLoadingTimer_;
    std::shared_ptr<CanvasTimer> exitButtonTimer_;
    // The bar eases towards the target rather than jumping to it.
    float targetProgress_ = 0;
    float shownProgress_ = 0;
};

}  // namespace brisko
