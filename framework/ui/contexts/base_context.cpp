/*
 * Runs a context's life from getting a view to giving it back. StartUp finds or loads a view and
 * SetView is handed one; both end in OnViewSet, which joins the bus and then lets the subclass
 * fill and bind the view. Notifications go straight to the subclass while active_ is set and
 * otherwise wait in notifyQueue_ for SetActive. Destroy unbinds and leaves the bus before the view
 * goes back, and destroyed_ then silences late listeners until the next start.
 */
#include "framework/ui/contexts/base_context.h"

#include "framework/core/debug_util.h"
#include "framework/data/game_data.h"
#include "framework/events/notify_manager.h"
#include "framework/ui/canvas/view_event_trigger.h"
#include "framework/ui/ui_manager.h"

namespace brisko {

Node FindLayerHolder(const Node& canvas, UIType layer) {
    switch (layer) {
        case UIType::Page:
            return canvas.Find("Pages");
        case UIType::SpecialDialog:
            return canvas.Find("SpecialDialogs");
        case UIType::SuspendBar:
            return canvas.Find("SuspendBars");
        case UIType::Dialog:
            return canvas.Find("Dialogs");
        case UIType::Tips:
            return canvas.Find("Tips");
        case UIType::Effects:
            return canvas.Find("Effects");
        case UIType::MostFront:
            return canvas;
        // Any and Root have no holder, so StartUp leaves a freshly loaded view under the parent it
        // came with.
        default:
            return {};
    }
}

void BaseContext::StartUp(const Node& canvas, const Node& parent) {
    const auto keepAlive = weak_from_this().lock();
    UIManager& ui = UIManager::Instance();
    // After Destroy a released view may already serve another context, so a restart must forget
    // it. A view that is not released is kept and reused.
    if (!HasView()) view = {};
    if (!view && findViewSavedInScene) FindViewSavedInScene(canvas, parent);
    if (!view) {
        const Node holder = GetParentTransform(canvas, parent);
        view = ui.LoadInstancedView(*this);
        if (holder) view.SetParent(holder);
    }
    AddContextIdentifier();
    OnViewSet();
    if (dynamic_cast<MainCanvas*>(ui.SceneCanvas()))
        GameData::Instance().GeneralLocalData().AddContextShowCount(typeid(*this), uiType);
}

void BaseContext::SetView(const Node& node) {
    view = node;
    OnViewSet();
}

void BaseContext::FindViewSavedInScene(const Node& canvas, const Node& parent) {
    const std::string& path = config.viewAssetPath;
    const Node holder = GetParentTransform(canvas, parent);
    // "UI/Menus/Dialog/GeneralDialog" is looked up as "GeneralDialog(Clone)". A path without a
    // slash is used whole, since npos + 1 is 0.
    view = (holder ? holder : canvas).Find(path.substr(path.rfind('/') + 1) + "(Clone)");
    view.SetActive(true);
}

Node BaseContext::GetParentTransform(const Node& canvas, const Node& viewParent) {
    if (viewParent) return viewParent;
    // Only the manager places views on these two layers.
    if (uiType == UIType::Tips || uiType == UIType::Effects) return {};
    return FindLayerHolder(canvas, uiType);
}

// A view that already has a marker keeps it. SetView does not come through here, so it adds none.
void BaseContext::AddContextIdentifier() {
    if (!view.GetComponent<ContextIdentifier>())
        view.AddComponent<ContextIdentifier>().context = weak_from_this();
}

void BaseContext::OnViewSet() {
    if (dynamic_cast<BasePageContext*>(this)) view.SetAsFirstSibling();
    destroyed_ = false;
    // Set before joining the bus, so that a notification arriving during SetupView is handled at
    // once and not queued.
    active_ = true;
    NotifyManager::Instance().RegisterContext(*this);
    SetupView();
    // SetupView may destroy the context. Listeners bound after that would sit on a view already
    // given back, and a second Destroy would not remove them.
    if (!destroyed_) BindViewCallbacks();
}

void BaseContext::SetActive(bool enabled) {
    if (destroyed_) return;
    active_ = enabled;
    if (!view) return;
    view.SetActive(enabled);
    enabled ? DeliverHeldNotifications() : OnSetActive(false);
}

// OnSetActive(true) runs only if something was held; showing a context with an empty queue does
// not call it.
void BaseContext::DeliverHeldNotifications() {
    std::vector<Notify> held;
    {
        std::scoped_lock lock(queueMutex_);
        // Swapping the queue out lets the handlers run without the lock, so one that hides the
        // context can cause new entries without a deadlock.
        held.swap(notifyQueue_);
    }
    if (held.empty()) return;
    for (const Notify& notify : held) {
        DoHandleNotify(notify);
        // A handler may destroy the context; the rest of the held notifications are then dropped.
        if (destroyed_) return;
    }
    OnSetActive(true);
}

// False also means queued for later, or that there is no view.
bool BaseContext::HandleNotify(const Notify& notify) {
    if (active_) return view && DoHandleNotify(notify);
    std::scoped_lock lock(queueMutex_);
    notifyQueue_.push_back(notify);
    return false;
}

bool BaseContext::DoHandleNotify(const Notify& notify) {
    // The handler may drop the last outside reference. Unlike shared_from_this, lock() gives null
    // and does not throw when no shared pointer owns the object.
    const auto keepAlive = weak_from_this().lock();
    try {
        return notify.type == NotifyTypes::NetwrokPacket ? OnPacket(notify.Packet()) : OnNotify(notify);
    } catch (const std::exception& error) {
        DebugUtil::LogError("Exception: {}", error.what());
        return false;
    }
}

template <class... Args>
std::function<void(Args...)> BaseContext::Handler(std::function<void(Args...)> callback) {
    return Guard([this, callback = std::move(callback)](Args... args) {
        // The listener itself holds only a plain pointer; this reference lasts just for the call,
        // in which the callback may destroy the context.
        const auto keepAlive = weak_from_this().lock();
        if (callback && !destroyed_) callback(args...);
    });
}

void BaseContext::BindViewCallback(const Button& button, Action callback) {
    if (!button) return DebugUtil::LogError("{} binds a button that its view lacks", config.contextName);
    // A context can be started again on the same view; without clearing, one click would then run
    // the callback twice.
    button.OnClick().Clear();
    button.OnClick().Add(Handler(std::move(callback)));
    unbinders_.push_back([button] { button.OnClick().Clear(); });
}

void BaseContext::BindViewCallback(const Toggle& toggle, std::function<void(bool)> callback) {
    if (!toggle) return DebugUtil::LogError("{} binds a toggle that its view lacks", config.contextName);
    toggle.OnValueChanged().Clear();
    toggle.OnValueChanged().Add(Handler(std::move(callback)));
    unbinders_.push_back([toggle] { toggle.OnValueChanged().Clear(); });
}

void BaseContext::BindViewCallback(const Node& node, EventKind kind,
                                   std::function<void(const EventData&)> callback) {
    if (!node) return DebugUtil::LogError("{} binds a node that its view lacks", config.contextName);
    node.GetOrAddComponent<ViewEvent::ViewEventTrigger>().AddTrigger({kind, Handler(std::move(callback))});
}

void BaseContext::UnbindView() {
    // The list is emptied before the first call, so coming back here finds nothing left to undo.
    for (const Action& unbind : std::exchange(unbinders_, {})) unbind();
}

void BaseContext::KeepAliveThroughFrame() {
    // The posted task does nothing; its captured reference is what keeps the object until the task
    // is gone.
    Engine::Current().Post([self = weak_from_this().lock()] {});
}

void BaseContext::Destroy() {
    if (destroyed_) return;
    UIManager& ui = UIManager::Instance();
    // The qualified call skips overrides. Listeners must go first, while the view is still this
    // context's.
    BaseContext::DestroyContextOnly();
    ui.ReleaseInstancedView(*this);
    destroyed_ = true;
    const bool isPageSized = uiType == UIType::Page || uiType == UIType::SpecialDialog;
    if (isPageSized && config.cacheType != ViewCacheType::AlwaysCached) ui.CheckResouceBeforeLoad();
}

void BaseContext::DestroyContextOnly() {
    KeepAliveThroughFrame();
    UnbindView();
    active_ = false;
    NotifyManager::Instance().RemoveContext(*this);
}

}  // namespace brisko
