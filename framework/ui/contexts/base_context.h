// The controller of one screen: it borrows a view, binds its controls and listens on the notification bus.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/events/notify.h"
#include "framework/ui/context_pattern.h"
#include "platform/ui/controls.h"
#include "platform/ui/pointer_events.h"

namespace brisko {

// Make contexts with std::make_shared. One may destroy itself anywhere, also inside its own handlers: the
// object then lives until the next frame at least.
class BaseContext : public INotifiable, public std::enable_shared_from_this<BaseContext> {
public:
    ContextPattern config;
    UIType uiType = UIType::Any;
    bool EnableTutorial = true;

    // Gets a view unless it has one, joins the bus, then runs SetupView and BindViewCallbacks.
    // Without a parent, the view goes under the holder of the context's layer.
    virtual void StartUp(const Node& canvas, const Node& parent);
    // Takes a view that is already in the scene and sets it up the same way.
    void SetView(const Node& node);
    // A hidden context holds its notifications back until it is shown again.
    virtual void SetActive(bool enabled);
    // Unbinds, gives the view back and leaves the bus. A second call does nothing; an override that has
    // work of its own asks IsDestroyed first.
    virtual void Destroy();
    // The same, but the view stays as it is.
    virtual void DestroyContextOnly();

    // Any thread.
    bool HandleNotify(const Notify& notify) final;

    bool IsActive() const { return active_; }
    bool IsDestroyed() const { return destroyed_; }
    // After Destroy this may be a view that is back in its cache, or another context's by now.
    const Node& View() const { return view; }
    // Whether the view exists and is still this context's.
    bool HasView() const { return view && !(destroyed_ && config.ReleasesView()); }

protected:
    explicit BaseContext(ContextPattern pattern = {}, UIType layer = UIType::Any)
        : config(std::move(pattern)), uiType(layer) {}

    // The result is not used.
    virtual bool SetupView() { return false; }
    virtual void BindViewCallbacks() {}
    // True when handled.
    virtual bool OnNotify(const Notify& /*notify*/) { return false; }
    virtual bool OnPacket(NetPacket* /*packet*/) { return false; }
    // On every hiding, but on showing only after held notifications were delivered.
    virtual void OnSetActive(bool /*enabled*/) {}
    virtual void FindViewSavedInScene(const Node& canvas, const Node& parent);
    virtual Node GetParentTransform(const Node& canvas, const Node& viewParent);
    void TryToDoTutorial() {}

    // These two replace the control's listeners, until the context is destroyed. They take a node too:
    //   BindViewCallback(view.Find("Dialog/CloseBtn"), [this] { Destroy(); });
    void BindViewCallback(const Button& button, Action callback);
    void BindViewCallback(const Toggle& toggle, std::function<void(bool)> callback);
    // This binding lasts until the node is next hidden.
    void BindViewCallback(const Node& node, EventKind kind, std::function<void(const EventData&)> callback);

    template <class Derived>
    std::shared_ptr<Derived> SharedAs() {
        return std::static_pointer_cast<Derived>(shared_from_this());
    }
    void KeepAliveThroughFrame();

    Node view;
    // StartUp first looks for a built copy of the template in the scene.
    bool findViewSavedInScene = false;

private:
    template <class... Args>
    std::function<void(Args...)> Handler(std::function<void(Args...)> callback);
    void AddContextIdentifier();
    void OnViewSet();
    bool DoHandleNotify(const Notify& notify);
    void DeliverHeldNotifications();
    void UnbindView();

    std::vector<Action> unbinders_;
    std::mutex queueMutex_;
    std::vector<Notify> notifyQueue_;
    std::atomic<bool> active_ = false;
    bool destroyed_ = false;
};

// Marks a view with the context that first showed it.
class ContextIdentifier : public Component {
public:
    std::weak_ptr<BaseContext> context;

private:
    void OnDestroy() override { context.reset(); }
};

// The node under `canvas` that holds the views of a layer; empty for a layer that has none.
Node FindLayerHolder(const Node& canvas, UIType layer);

}  // namespace brisko
