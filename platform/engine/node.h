// A weak handle to an item of the scene tree.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QQuickItem;

namespace brisko {

class Component;
struct NodeState;

// Copy it freely. An empty or destroyed node reads as false and gives defaults; changing it does
// nothing. Const is the handle's, as with a pointer. Main thread only.
class Node {
public:
    Node() = default;
    explicit Node(QQuickItem* item);

    // A new invisible node; without a parent, at the top of the scene.
    static Node Create(std::string_view name, const Node& parent = {});

    explicit operator bool() const { return Item() != nullptr; }
    bool operator==(const Node& other) const { return Item() == other.Item(); }
    QQuickItem* Item() const;

    std::string Name() const;
    void SetName(std::string_view name) const;

    Node Parent() const;
    // The node keeps its local placement and becomes the last child. No parent: the top of the scene.
    void SetParent(const Node& parent) const;
    // In drawing order, named or not.
    std::vector<Node> Children() const;
    // The nearest named descendants: unnamed items, such as layouts, are looked through.
    std::vector<Node> NamedChildren() const;
    // A path of named children, "Panel/Title".
    Node Find(std::string_view path) const;
    // The first descendant of that name at any depth.
    Node FindDeep(std::string_view name) const;
    void SetAsFirstSibling() const;
    void SetAsLastSibling() const;

    // An inactive node is hidden, and the components at and below it rest.
    void SetActive(bool active) const;
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;

    // Destroys the node and all below it at the end of the frame.
    void Destroy() const;
    // The same at once; safe even inside one of the node's own handlers.
    void DestroyNow() const;

    void KeepAcrossScenes() const;
    bool IsKeptAcrossScenes() const;
    // Marks a node of the engine's own making, which a listing of the scene's objects leaves out.
    void HideInHierarchy() const;
    bool IsHiddenInHierarchy() const;

    // The node owns its components. Adding one to an empty node throws.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) const {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : Components()) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() const {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    std::vector<std::shared_ptr<Component>> Components() const;
    void Attach(const std::shared_ptr<Component>& component) const;

private:
    std::shared_ptr<NodeState> State() const;

    std::weak_ptr<NodeState> state_;
};

}  // namespace brisko
