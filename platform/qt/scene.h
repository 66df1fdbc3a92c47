// The tree of items behind Node, and the components and routines that live on it.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/routine_runner.h"

namespace brisko {

// What we know of an item beyond what Qt does. It exists from the first handle to the item.
struct NodeState {
    // Null once the node is destroyed, which may be before Qt's item is.
    QQuickItem* item = nullptr;
    std::vector<std::shared_ptr<Component>> components;
    bool activeSelf = true;
    bool keptAcrossScenes = false;
    bool hiddenInHierarchy = false;
    bool watchesVisibility = false;

    bool IsActiveSelf();
};

class Scene {
public:
    enum class Hook { FixedStep, Frame, LateFrame };

    Scene() = default;
    ~Scene();

    Node Root() { return Node(root_.get()); }
    RoutineRunner& Routines() { return routines_; }
    std::shared_ptr<NodeState> StateOf(QQuickItem& item);
    std::vector<std::shared_ptr<Component>> Components() const;

    void Attach(NodeState& node, const std::shared_ptr<Component>& component);
    void Detach(Component& component);

    void StartNewComponents();
    void RunHook(Hook hook);
    void TellFocus(bool focused);
    void TellPause(bool paused);
    void TellQuit();

    void DestroyAtEndOfFrame(const Node& node) { doomed_.push_back(node); }
    // The nodes end now. Their items are deleted at the end of the frame, when no handler of theirs runs.
    void Destroy(QQuickItem& item);
    void FinishDestruction();
    void Clear();

    // May take over the item of a destroyed node, to see it off; then it answers true and deletes it itself.
    std::function<bool(QQuickItem&)> adoptDestroyedItem;

private:
    template <class Call>
    void ForEachAwake(Call call);
    void CollectStates(const QQuickItem& item, std::vector<std::shared_ptr<NodeState>>& states) const;
    void OnItemDeleted(const QQuickItem* item);
    static void OnVisibilityChanged(NodeState& node);

    // Qt delivers our connections to it, so they end with the scene.
    QObject connections_;
    std::unordered_map<const QQuickItem*, std::shared_ptr<NodeState>> states_;
    std::unique_ptr<QQuickItem> root_ = std::make_unique<QQuickItem>();
    std::vector<std::shared_ptr<Component>> components_;
    RoutineRunner routines_;
    std::vector<Node> doomed_;
    std::vector<QPointer<QQuickItem>> deadItems_;
};

}  // namespace brisko
