// Owns what the user sees: the stack of pages, their dialogs, the layers they sit on and the view caches.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/ui/canvas/base_canvas.h"
#include "framework/ui/contexts/base_dialog_context.h"
#include "framework/ui/contexts/base_page_context.h"
#include "framework/ui/view_cache.h"

namespace brisko {

class UIManager : public Singleton<UIManager> {
public:
    static constexpr bool bDestroyUntilNotify = true;
    static constexpr bool bShowLoadingTips = true;

    UIManager();

    // The canvas whose node has the layer holders. Null until one is set; showing anything then throws.
    BaseCanvas* SceneCanvas() const;
    BaseCanvas* GetMainCanvas() const { return SceneCanvas(); }
    void SetMainCanvas(BaseCanvas& canvas);
    // Empty for a layer that has no holder.
    Node GetUIHolder(UIType layer) const;

    void ShowPage(std::shared_ptr<BasePageContext> page, UIType layer = UIType::Page);
    // The dialog belongs to the top page. `Any` is the dialog's own layer.
    void ShowDialog(std::shared_ptr<BaseDialogContext> dialog, UIType layer = UIType::Any);
    // The tip belongs to no page and closes itself.
    void ShowFloatingTips(std::string text);

    // A lone main page stays.
    void BackPage();
    // False, and nothing changes, when no page has that name.
    bool BackPageTo(std::string_view contextName);
    void BackToMainMenuPage();
    // The placeholder page while the stack is empty.
    std::shared_ptr<BasePageContext> TopPage() const;

    // Swallows all input for that long, or stops doing so.
    void LockUI(bool toLock, float seconds = 3);

    Node LoadInstancedView(const BaseContext& context);
    void ReleaseInstancedView(const BaseContext& context);
    Node LoadAndInstantiateView(std::string_view path);
    void ResetViewCache();
    // Counts a destroyed page; every tenth unloads the resources that nothing uses.
    void CheckResouceBeforeLoad();

    Action GetCallBackWhenSceneLoaded(const std::string& sceneName) const;
    void ResetSceneLoadedCallBack(const std::string& sceneName) { sceneLoadCallbacks_.erase(sceneName); }

private:
    Node CanvasNode() const;
    ViewCache& CacheFor(const BaseContext& context);
    void DestroyTopPage();
    void LandOnTopPage();
    void ShowNewMainPage();

    std::weak_ptr<Component> sceneCanvas_;
    std::shared_ptr<BasePageContext> emptyPage_;
    std::vector<std::shared_ptr<BasePageContext>> pages_;
    ViewCache pageViewCache_;
    ViewCache dialogViewCache_;
    ViewCache widgetViewCache_;
    std::map<std::string, Action> sceneLoadCallbacks_;
    int destroyedPages_ = 0;
};

}  // namespace brisko
