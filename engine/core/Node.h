#pragma once
// engine::Node: a scene object. Name, own active flag, active-in-hierarchy, parent, ordered
// children, a RectTransform (every node has one), components, layer and scene membership.
// Nodes own their children and components; destruction is deferred to the frame's sweep.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Component;
class RectTransform;
class Scene;

class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    static std::unique_ptr<Node> Create(std::string name) { return std::make_unique<Node>(std::move(name)); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;
    // Path below the scene root, without the scene name: "/Canvas/Level".
    std::string LocalPath() const;

    RectTransform& Transform() const { return *_transform; }

    // ---- hierarchy ----
    Node* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    Node* Child(std::size_t i) const { return i < _children.size() ? _children[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    // Attaches a detached node as a child (last when index < 0 or past the end) and runs the
    // lifecycle of everything that becomes active in hierarchy. Returns the child.
    Node* AddChild(std::unique_ptr<Node> child, int index = -1);
    Node* CreateChild(std::string name) { return AddChild(Create(std::move(name))); }
    // Moves this node under another parent (null is not allowed: use a scene root).
    void SetParent(Node* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Child by path "a/b/c" (relative to this node); null when missing.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node* ancestor) const;
    // Detaches this node from its parent and hands over ownership (engine use).
    std::unique_ptr<Node> Detach();

    // ---- activation ----
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // ---- components ----
    Component* AddComponent(std::unique_ptr<Component> c);
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Whether a component of one of these ComponentKind families may be on this node (destroyed
    // ones count until the sweep frees them).
    bool MayHaveKinds(std::uint32_t kinds) const { return (_kinds & kinds) != 0; }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n && !n->_isSceneRoot; n = n->_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : _children)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    // ---- misc ----
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }
    Scene* GetScene() const;
    bool IsSceneRoot() const { return _isSceneRoot; }

private:
    friend class World;
    friend class Scene;
    friend class Component;

    static bool IsGone(const Component* c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        for (auto& ch : _children) ch->CollectInChildren(out, includeInactive);
    }

    void RefreshActive(bool parentActive);  // recompute active-in-hierarchy below, with callbacks
    void NotifyComponent(Component* c);     // bring one component's live state in line
    void MarkDestroyed();
    void RefreshKinds();  // after a component left the list

    std::string _name;
    std::string _layer = "Default";
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform* _transform = nullptr;  // owned as _components[0]
    Scene* _scene = nullptr;              // set on scene roots only
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isSceneRoot = false;
    std::uint32_t _kinds = 0;  // union of the components' ComponentKind bits
};

}  // namespace engine
