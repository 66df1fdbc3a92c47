/*
 * Keeps a state for each item in use as a node and runs the hooks of the components attached to
 * it. A component stands in its node's list and in components_, which drives the hooks of the
 * frame. Destruction has two stages: Destroy and OnItemDeleted finish the components and cut the
 * state off from its item, and FinishDestruction later frees what is left. Until then finished
 * components stay in components_, so that a running hook loop keeps its place.
 */
#include "platform/qt/scene.h"

#include <ranges>

#include "platform/base/log.h"
#include "platform/engine/component.h"
#include "platform/qt/scene_items.h"

namespace brisko {

bool NodeState::IsActiveSelf() {
    // Qt tells only the combined visibility, so under a hidden parent the last known value has to do.
    if (!item->parentItem() || item->parentItem()->isVisible()) activeSelf = item->isVisible();
    return activeSelf;
}

// root_ goes while states_ still exists, because deleted items report to OnItemDeleted.
Scene::~Scene() { root_.reset(); }

std::shared_ptr<NodeState> Scene::StateOf(QQuickItem& item) {
    auto& state = states_[&item];
    if (!state) {
        state = std::make_shared<NodeState>();
        state->item = &item;
        // Called for its effect: it records the first known visibility.
        state->IsActiveSelf();
        QObject::connect(&item, &QObject::destroyed, &connections_,
                         [this, key = &item] { OnItemDeleted(key); });
    }
    return state;
}

std::vector<std::shared_ptr<Component>> Scene::Components() const {
    auto living = components_;
    // Finished components remain in the list until FinishDestruction, so they are filtered out
    // here.
    std::erase_if(living, [](const auto& component) { return component->IsDestroyed(); });
    return living;
}

void Scene::Attach(NodeState& node, const std::shared_ptr<Component>& component) {
    // The signal is connected once per node, with its first component.
    if (!std::exchange(node.watchesVisibility, true)) {
        QObject::connect(node.item, &QQuickItem::visibleChanged, &connections_,
                         [&node] { OnVisibilityChanged(node); });
    }
    // The node and both lists are set before OnCreate, so the hook can already find its node and
    // itself there.
    component->node_ = Node(node.item);
    node.components.push_back(component);
    components_.push_back(component);
    Contain([&] { component->OnCreate(); });
    component->UpdateAwake();
}

void Scene::Detach(Component& component) {
    // Finish comes first, while the node still lists the component. components_ lets go of it
    // later.
    component.Finish();
    if (QQuickItem* item = component.node_.Item())
        std::erase(StateOf(*item)->components, component.shared_from_this());
}

void Scene::OnVisibilityChanged(NodeState& node) {
    // Works on a copy, since the hooks may add or detach components.
    for (const auto& component : std::vector(node.components)) {
        if (!component->node_.IsActiveInHierarchy()) component->StopAllRoutines();
        component->UpdateAwake();
    }
}

// By index, because a hook may add components. None leaves the list before the end of the frame.
template <class Call>
void Scene::ForEachAwake(Call call) {
    // The size is read anew on each pass, so a component added by a hook is visited too. The
    // reference survives growth of the list, which holds pointers.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.awake_) Contain([&] { call(component); });
    }
}

void Scene::StartNewComponents() {
    ForEachAwake([](Component& component) {
        // The mark is set before the call, so the hook does not run again even if it throws.
        if (!std::exchange(component.started_, true)) component.OnFirstFrame();
    });
}

void Scene::RunHook(Hook hook) {
    // Hook's values index this table, so the order of both must agree.
    constexpr void (Component::*kHooks[])() = {&Component::OnFixedStep, &Component::OnFrame,
                                               &Component::OnLateFrame};
    ForEachAwake([call = kHooks[static_cast<int>(hook)]](Component& component) {
        // A component added during the frame waits until StartNewComponents has given it its
        // first-frame hook.
        if (component.started_) (component.*call)();
    });
}

void Scene::TellFocus(bool focused) {
    ForEachAwake([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::TellPause(bool paused) {
    ForEachAwake([paused](Component& component) { component.OnPause(paused); });
}

void Scene::TellQuit() {
    ForEachAwake([](Component& component) { component.OnQuit(); });
}

void Scene::CollectStates(const QQuickItem& item, std::vector<std::shared_ptr<NodeState>>& states) const {
    // Parents come before their children. An item without a state is skipped, but its children are
    // still searched.
    if (const auto found = states_.find(&item); found != states_.end()) states.push_back(found->second);
    for (const QQuickItem* child : SceneChildren(item)) CollectStates(*child, states);
}

void Scene::Destroy(QQuickItem& item) {
    std::vector<std::shared_ptr<NodeState>> states;
    CollectStates(item, states);
    // The hooks run first, while they can still reach their nodes.
    for (const auto& state : states) {
        for (const auto& component : std::vector(state->components)) component->Finish();
    }
    for (const auto& state : states) {
        // From here on the state has no item, and with its list empty, the later deletion of the
        // item finishes nothing twice.
        state->item = nullptr;
        state->components.clear();
    }
    // Whoever returns true takes over the item and its deletion.
    if (adoptDestroyedItem && adoptDestroyedItem(item)) return;
    item.setVisible(false);
    deadItems_.emplace_back(&item);
}

// QML deletes items of its own accord too, such as a Repeater's.
void Scene::OnItemDeleted(const QQuickItem* item) {
    // The item is already being deleted, so unlike in Destroy, the state leaves the map and loses
    // its item before the hooks run.
    const auto state = std::move(states_.extract(item).mapped());
    state->item = nullptr;
    for (const auto& component : std::exchange(state->components, {})) component->Finish();
}

void Scene::FinishDestruction() {
    // Destroying a node may doom others, so this repeats until no more are added.
    while (!doomed_.empty()) {
        for (const Node& node : std::exchange(doomed_, {})) node.DestroyNow();
    }
    for (const auto& item : std::exchange(deadItems_, {})) delete item.data();

    // They die after the list is whole again, in case a destructor reaches the scene.
    std::vector<std::shared_ptr<Component>> finished;
    std::erase_if(components_, [&](const auto& component) {
        if (component->IsDestroyed()) finished.push_back(component);
        return component->IsDestroyed();
    });
}

void Scene::Clear() {
    // The views go before the managers that their hooks may ask for. Those hooks may also make new nodes.
    for (std::vector<Node> nodes; !(nodes = Root().Children()).empty();) {
        // Kept nodes move to the front and the walk runs backwards, so they go last: A, K, B with
        // K kept becomes K, A, B and is destroyed as B, A, K.
        std::ranges::stable_partition(nodes, &Node::IsKeptAcrossScenes);
        for (const Node& node : nodes | std::views::reverse) node.DestroyNow();
    }
    // Finishes the components that are not on the root's descendants, such as the root's own.
    for (const auto& component : Components()) component->Finish();
    routines_.Clear();
    FinishDestruction();
}

}  // namespace brisko
