/*
 * Carries out the operations of the node handle on the items of the current scene. A handle holds
 * only a weak reference to the state record the scene gives for an item, and the methods look
 * through it again at each use, so a handle whose item has gone turns empty by itself. Names,
 * parents, order and visibility live in the item, flags and components in the state record, and
 * destruction and attaching go through the scene. Child listings and searches walk SceneChildren,
 * while sibling order works on the item's own child list.
 */
#include "platform/engine/node.h"

#include <QQuickItem>
#include <stdexcept>

#include "platform/base/text.h"
#include "platform/engine/engine.h"
#include "platform/qt/convert.h"
#include "platform/qt/scene.h"
#include "platform/qt/scene_items.h"

namespace brisko {
namespace {

Scene& TheScene() { return Engine::Current().CurrentScene(); }

// Goes depth first and stops at the first name on each branch. With an unnamed layout holding
// "Title", which itself holds "Icon", the result has Title but not Icon.
void CollectNamed(const QQuickItem& parent, std::vector<Node>& found) {
    for (QQuickItem* child : SceneChildren(parent)) {
        // A named item that gives no live node is left out together with what lies below it.
        if (child->objectName().isEmpty()) {
            CollectNamed(*child, found);
        } else if (Node node{child}) {
            found.push_back(node);
        }
    }
}

// Searches items rather than nodes, so that those passed on the way cost no bookkeeping.
Node Search(const QQuickItem* parent, const QString& name, bool throughNamed) {
    // A null parent ends the search with an empty node, which lets Find and FindDeep start from an
    // empty handle.
    if (!parent) return {};
    for (QQuickItem* child : SceneChildren(*parent)) {
        const QString childName = child->objectName();
        Node found = childName == name ? Node(child) : Node();
        // A child is tested before its descendants, and those before its next sibling. Without
        // `throughNamed`, a name that does not match closes off its branch.
        if (!found && (throughNamed || childName.isEmpty())) found = Search(child, name, throughNamed);
        if (found) return found;
    }
    return {};
}

// The list includes the item itself. It is empty for a null item or one without a parent, so
// callers that find it filled may use the item unchecked.
QList<QQuickItem*> SiblingsOf(const QQuickItem* item) {
    return item && item->parentItem() ? item->parentItem()->childItems() : QList<QQuickItem*>();
}

}  // namespace

Node::Node(QQuickItem* item) {
    if (item) state_ = TheScene().StateOf(*item);
}

Node Node::Create(std::string_view name, const Node& parent) {
    // The new item has no owner until SetParent gives it one below.
    const Node node(new QQuickItem);
    node.SetName(name);
    node.SetParent(parent);
    return node;
}

// A state record can still be held when its item pointer is null, so both are tested. Callers get
// either null or a state with an item.
std::shared_ptr<NodeState> Node::State() const {
    auto state = state_.lock();
    return state && state->item ? state : nullptr;
}

QQuickItem* Node::Item() const {
    const auto state = state_.lock();
    return state ? state->item : nullptr;
}

std::string Node::Name() const { return *this ? Item()->objectName().toStdString() : std::string(); }

void Node::SetName(std::string_view name) const {
    if (*this) Item()->setObjectName(ToQt(name));
}

Node Node::Parent() const {
    // The root reports no parent, so a climb through parents ends there and does not reach items
    // above the scene.
    return *this && *this != TheScene().Root() ? Node(Item()->parentItem()) : Node();
}

void Node::SetParent(const Node& parent) const {
    if (!*this) return;
    QQuickItem* target = (parent ? parent : TheScene().Root()).Item();
    // The object parent decides who deletes the item, the parent item where it is drawn. Both must
    // move together, or the item could die with a parent it has left.
    Item()->setParent(target);
    Item()->setParentItem(target);
    // Setting the parent an item already has does not move it, so the place at the end is taken
    // explicitly.
    SetAsLastSibling();
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    if (!*this) return children;
    for (QQuickItem* item : SceneChildren(*Item())) {
        if (Node child{item}) children.push_back(child);
    }
    return children;
}

std::vector<Node> Node::NamedChildren() const {
    std::vector<Node> found;
    if (*this) CollectNamed(*Item(), found);
    return found;
}

// Empty segments are skipped, so "Panel//Title" equals "Panel/Title" and an empty path gives the
// node itself. There is no going back: of two items called "Panel" only the first is entered, even
// if just the second holds "Title". After a failed step the node stays empty.
Node Node::Find(std::string_view path) const {
    Node node = *this;
    for (const std::string& name : Split(path, '/')) {
        if (!name.empty()) node = Search(node.Item(), ToQt(name), false);
    }
    return node;
}

Node Node::FindDeep(std::string_view name) const { return Search(Item(), ToQt(name), true); }

void Node::SetAsFirstSibling() const {
    const auto siblings = SiblingsOf(Item());
    // An item can't be stacked against itself, hence the test for being first already.
    if (!siblings.isEmpty() && siblings.first() != Item()) Item()->stackBefore(siblings.first());
}

void Node::SetAsLastSibling() const {
    const auto siblings = SiblingsOf(Item());
    if (!siblings.isEmpty() && siblings.last() != Item()) Item()->stackAfter(siblings.last());
}

void Node::SetActive(bool active) const {
    if (const auto state = State()) {
        // The flag is set before the visibility, so whatever reacts to the change already reads
        // the new value.
        state->activeSelf = active;
        state->item->setVisible(active);
    }
}

bool Node::IsActiveSelf() const {
    const auto state = State();
    return state && state->IsActiveSelf();
}

// An item's visibility takes in its ancestors: an active node below a hidden one gives false here
// and true from IsActiveSelf.
bool Node::IsActiveInHierarchy() const { return *this && Item()->isVisible(); }

void Node::Destroy() const {
    if (*this) TheScene().DestroyAtEndOfFrame(*this);
}

void Node::DestroyNow() const {
    if (*this) TheScene().Destroy(*Item());
}

void Node::KeepAcrossScenes() const {
    if (const auto state = State()) state->keptAcrossScenes = true;
}

bool Node::IsKeptAcrossScenes() const { return *this && State()->keptAcrossScenes; }

void Node::HideInHierarchy() const {
    if (const auto state = State()) state->hiddenInHierarchy = true;
}

bool Node::IsHiddenInHierarchy() const { return *this && State()->hiddenInHierarchy; }

// Gives a copy of the list, so a caller may add components while going through it.
std::vector<std::shared_ptr<Component>> Node::Components() const {
    return *this ? State()->components : std::vector<std::shared_ptr<Component>>();
}

void Node::Attach(const std::shared_ptr<Component>& component) const {
    // Unlike the other changes this one can't be ignored: AddComponent returns a reference to a
    // component that only the node would keep alive.
    if (!*this) throw std::invalid_argument("a component needs a node");
    TheScene().Attach(*State(), component);
}

}  // namespace brisko
