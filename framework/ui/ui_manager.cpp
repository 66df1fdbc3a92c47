/*
 * Keeps pages in a vector whose back is the page on top, and attaches each dialog to the page that
 * is on top when it is shown. Showing a page deactivates the former top, pushes the new one and
 * starts it. Going back destroys pages from the top, then reactivates the one beneath, or starts
 * it again if it has no view. Views come from three caches chosen by a context's uiType.
 * SetMainCanvas must come before anything is shown, since CanvasNode throws without a canvas.
 */
#include "framework/ui/ui_manager.h"

#include <stdexcept>

#include "framework/data/main_ui_data.h"
#include "framework/ui/canvas/block_panel.h"
#include "framework/ui/dialogs/floating_tips_context.h"
#include "platform/ui/views.h"

namespace brisko {

UIManager::UIManager()
    : emptyPage_(std::make_shared<EmptyPageContext>()),
      pageViewCache_(MainUIData::UI_PAGE_LRU_CACHE_CAPACITY),
      dialogViewCache_(MainUIData::DIALOG_LRU_CACHE_CAPACITY),
      widgetViewCache_(MainUIData::WIDGET_LRU_CACHE_CAPACITY) {}

BaseCanvas* UIManager::SceneCanvas() const {
    const auto canvas = sceneCanvas_.lock();
    // The lock fails once the component is freed; IsDestroyed catches one that is destroyed while
    // something still holds it.
    return canvas && !canvas->IsDestroyed() ? static_cast<BaseCanvas*>(canvas.get()) : nullptr;
}

void UIManager::SetMainCanvas(BaseCanvas& canvas) {
    sceneCanvas_ = canvas.weak_from_this();
    // Views kept from the former canvas are not lent out on the new one.
    ResetViewCache();
}

Node UIManager::CanvasNode() const {
    if (!SceneCanvas()) throw std::logic_error("there is no scene canvas to show a view on");
    return SceneCanvas()->GetNode();
}

Node UIManager::GetUIHolder(UIType layer) const {
    return SceneCanvas() ? FindLayerHolder(CanvasNode(), layer) : Node();
}

std::shared_ptr<BasePageContext> UIManager::TopPage() const {
    return pages_.empty() ? emptyPage_ : pages_.back();
}

void UIManager::ShowPage(std::shared_ptr<BasePageContext> page, UIType layer) {
    // Fetched before anything changes: if this throws, the stack and the former top page are
    // untouched.
    const Node canvas = CanvasNode();
    TopPage()->SetActive(false);
    // Pushed before StartUp, so a dialog that is shown during the start already belongs to this
    // page.
    pages_.push_back(page);
    page->StartUp(canvas, GetUIHolder(layer));
}

void UIManager::ShowDialog(std::shared_ptr<BaseDialogContext> dialog, UIType layer) {
    const Node canvas = CanvasNode();
    // With an empty stack the owner is the placeholder page.
    const auto owner = TopPage();
    // A dialog that is shown again while open must not stay listed twice.
    if (const auto former = dialog->pageContext.lock()) std::erase(former->dialogContextList, dialog);
    owner->dialogContextList.push_back(dialog);
    dialog->pageContext = owner;
    dialog->StartUp(canvas, GetUIHolder(layer == UIType::Any ? dialog->uiType : layer));
}

void UIManager::ShowFloatingTips(std::string text) {
    const auto tip = std::make_shared<FloatingTipsContext>();
    tip->Desc = std::move(text);
    tip->StartUp(CanvasNode(), GetUIHolder(UIType::Tips));
}

void UIManager::BackPage() {
    // A lone page of another kind is still destroyed, and the placeholder then becomes active.
    if (pages_.empty() || (pages_.size() == 1 && dynamic_cast<MainPageContext*>(pages_[0].get()))) return;
    DestroyTopPage();
    if (pages_.empty()) return emptyPage_->SetActive(true);
    LandOnTopPage();
}

bool UIManager::BackPageTo(std::string_view contextName) {
    // The name is copied because the view may point into the config of a page that is destroyed on
    // the way.
    const auto isSought = [name = std::string(contextName)](const auto& page) {
        return page->config.contextName == name;
    };
    if (pages_.empty()) return false;
    // Refuses before any page is destroyed. The main page's name passes even when no such page is
    // on the stack: all pages then go and a new main page is made. With A, B, C on the stack,
    // going to A destroys C, then B.
    if (contextName != MainPageContext::kName && std::ranges::none_of(pages_, isSought)) return false;
    while (!pages_.empty() && !isSought(pages_.back())) DestroyTopPage();
    pages_.empty() ? ShowNewMainPage() : LandOnTopPage();
    return true;
}

void UIManager::BackToMainMenuPage() {
    // For this name the call is false only on an empty stack.
    if (!BackPageTo(MainPageContext::kName)) ShowNewMainPage();
}

void UIManager::DestroyTopPage() {
    // Taken off the stack before Destroy, so that code which runs during it sees the next page as
    // the top. The local pointer keeps the page alive until then.
    const auto page = std::move(pages_.back());
    pages_.pop_back();
    page->Destroy();
}

void UIManager::LandOnTopPage() {
    // A copy of the pointer, so the page outlives a change of the stack during the calls below.
    const auto page = pages_.back();
    // A page that is started again does not get OnLandedFromBackPage.
    if (!page->HasView()) return page->StartUp(CanvasNode(), {});
    page->SetActive(true);
    page->OnLandedFromBackPage();
}

void UIManager::ShowNewMainPage() {
    emptyPage_->Destroy();
    ShowPage(std::make_shared<MainPageContext>());
}

void UIManager::LockUI(bool toLock, float seconds) {
    const Node panel = SceneCanvas() ? CanvasNode().Find("BlockPanel") : Node();
    if (!panel) return;
    if (!toLock) return panel.SetActive(false);
    panel.GetOrAddComponent<BlockPanel>().SetTimeSpanTakeEffect(seconds);
}

ViewCache& UIManager::CacheFor(const BaseContext& context) {
    // Every layer other than Dialog and Page shares the widget cache.
    if (context.uiType == UIType::Dialog) return dialogViewCache_;
    return context.uiType == UIType::Page ? pageViewCache_ : widgetViewCache_;
}

Node UIManager::LoadInstancedView(const BaseContext& context) {
    if (!MainUIData::USE_VIEW_CACHING) return LoadAndInstantiateView(context.config.viewAssetPath);
    return CacheFor(context).LoadInstancedView(context.config);
}

// With caching off no cache knows the view, and so it is destroyed.
void UIManager::ReleaseInstancedView(const BaseContext& context) {
    if (context.HasView()) CacheFor(context).ReleaseInstancedView(context.View(), context.config);
}

Node UIManager::LoadAndInstantiateView(std::string_view path) { return Views::Instantiate(path); }

void UIManager::ResetViewCache() {
    for (ViewCache* cache : {&pageViewCache_, &dialogViewCache_, &widgetViewCache_}) cache->Reset();
}

void UIManager::CheckResouceBeforeLoad() {
    if (++destroyedPages_ < MainUIData::LOAD_PAGE_DIALOG_TIMES_LIMIT_BEFORE_UNLOAD_RESOUCE) return;
    destroyedPages_ = 0;
    Views::UnloadUnusedResources();
}

Action UIManager::GetCallBackWhenSceneLoaded(const std::string& sceneName) const {
    const auto found = sceneLoadCallbacks_.find(sceneName);
    // The result is empty for an unknown scene, so test it before calling it.
    return found == sceneLoadCallbacks_.end() ? nullptr : found->second;
}

}  // namespace brisko
