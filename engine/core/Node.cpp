/*
 * Maintains a tree of nodes that own their children and components, and turns changes to that tree
 * into component callbacks. Attaching, detaching, reparenting and toggling a node first update the
 * links or flags, then tell World that the hierarchy changed, and then run RefreshActive. That
 * walks down through the nodes whose effective state flips and hands each component to
 * NotifyComponent, which fires Awake, OnEnable and OnDisable. Since user code runs inside these
 * calls, links and flags must be consistent before the walk starts.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"

namespace engine {

// The transform goes straight into slot 0, bypassing AddComponent, so construction runs no
// callbacks. It is handled with the other components when RefreshActive first turns the node
// active.
Node::Node(std::string name) : _name(std::move(name)) {
    auto rt = std::make_unique<RectTransform>();
    rt->_node = this;
    _transform = rt.get();
    _components.push_back(std::move(rt));
}

// The explicit order matters: by default members are destroyed in reverse order of declaration,
// which would free the components before the children.
Node::~Node() {
    // Children first, then components (the transform last).
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

// Kept out of the header because the templates there see Component only as a forward declaration.
bool Node::IsGone(const Component* c) {
    return c->IsDestroyed();
}

// Built by walking up and prepending, so a detached subtree yields a path starting at its topmost
// node, while a scene root yields an empty string.
std::string Node::LocalPath() const {
    if (_isSceneRoot) return "";
    std::string p;
    for (const Node* n = this; n && !n->_isSceneRoot; n = n->_parent) p = "/" + n->_name + p;
    return p;
}

std::string Node::Path() const {
    Scene* s = GetScene();
    return (s ? s->Name() : std::string("<detached>")) + ":" + LocalPath();
}

// Only a scene root carries the scene pointer, so the answer is found at the top of the chain and
// is null for a detached subtree.
Scene* Node::GetScene() const {
    const Node* n = this;
    while (n->_parent) n = n->_parent;
    return n->_isSceneRoot ? n->_scene : nullptr;
}

Node* Node::AddChild(std::unique_ptr<Node> child, int index) {
    if (!child) return nullptr;
    Node* c = child.get();
    if (c->_parent) {
        Log::Errorf("Node.AddChild: {} already has a parent", c->Path());
        return nullptr;
    }
    c->_parent = this;
    c->_transform->MarkChanged();
    if (index < 0 || static_cast<std::size_t>(index) >= _children.size())
        _children.push_back(std::move(child));
    else
        _children.insert(_children.begin() + index, std::move(child));
    World::Get().MarkHierarchyChanged();
    // Runs last because Awake and OnEnable may fire here and can look at the parent, the siblings
    // and the scene.
    c->RefreshActive(_activeInHierarchy);
    return c;
}

std::unique_ptr<Node> Node::Detach() {
    if (!_parent) return nullptr;
    Node* p = _parent;
    auto it =
        std::find_if(p->_children.begin(), p->_children.end(), [&](auto& u) { return u.get() == this; });
    if (it == p->_children.end()) return nullptr;
    std::unique_ptr<Node> self = std::move(*it);
    p->_children.erase(it);
    _parent = nullptr;
    _transform->MarkChanged();
    World::Get().MarkHierarchyChanged();
    // With no parent the node counts as inactive, so live components get OnDisable now.
    // _activeSelf is untouched, so a later AddChild under an active parent brings the node back.
    RefreshActive(false);
    return self;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (!parent || parent == _parent || _destroyed) return;
    if (parent == this || parent->IsChildOf(this)) {
        Log::Errorf("Node.SetParent: cannot parent {} under its own descendant", Path());
        return;
    }
    // World values must be read before relinking, since afterwards they would be computed through
    // the new parent. Rotation is tracked as a plain sum of Z angles up the chain; X and Y angles
    // are not compensated.
    Vector3 worldPos = _transform->position();
    Vector3 worldScale = _transform->lossyScale();
    float worldRotZ = 0;
    for (const Node* n = this; n && !n->_isSceneRoot; n = n->_parent)
        worldRotZ += n->_transform->rawEulerAngles().z;

    std::unique_ptr<Node> self;
    if (_parent) {
        auto& sib = _parent->_children;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& u) { return u.get() == this; });
        self = std::move(*it);
        sib.erase(it);
    }
    _parent = parent;
    _transform->MarkChanged();
    parent->_children.push_back(std::move(self));
    World::Get().MarkHierarchyChanged();

    if (worldPositionStays) {
        Vector3 ps{1, 1, 1};
        float prz = 0;
        for (const Node* n = parent; n && !n->_isSceneRoot; n = n->_parent) {
            Vector3 s = n->_transform->localScale();
            ps = {ps.x * s.x, ps.y * s.y, ps.z * s.z};
            prz += n->_transform->rawEulerAngles().z;
        }
        // A zero parent scale leaves the value undivided. Otherwise a world scale of 2 under a
        // parent scale of 4 gives a local scale of 0.5.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        _transform->SetLocalScale(
            {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
        Vector3 e = _transform->rawEulerAngles();
        _transform->SetLocalEulerAngles({e.x, e.y, worldRotZ - prz});
        _transform->SetPosition(worldPos);
    }
    // Moving between two active parents changes nothing here, so no OnDisable/OnEnable pair is
    // fired.
    RefreshActive(parent->_activeInHierarchy);
}

int Node::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& sib = _parent->_children;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& sib = _parent->_children;
    int cur = GetSiblingIndex();
    // The clamp is what lets SetAsLastSibling pass a huge index. The target is the final position
    // after removal: moving A to 2 in [A,B,C] leaves [B,C], then inserts at 2 to give [B,C,A].
    int target = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (cur == target) return;
    auto self = std::move(sib[cur]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + target, std::move(self));
    World::Get().MarkHierarchyChanged();
}

// Leading slashes are dropped, and an empty path returns this node. Among children of equal name
// the first one not destroyed wins, active or not; ".." steps to the parent and fails at the top.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        if (part == "..") {
            next = cur->_parent;
        } else if (part == ".") {
            next = cur;
        } else {
            for (auto& ch : cur->_children)
                if (ch->_name == part && !ch->_destroyed) {
                    next = ch.get();
                    break;
                }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(cur);
}

// Strict: a node is not a child of itself, which is why SetParent tests that case separately.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = _parent; n; n = n->_parent)
        if (n == ancestor) return true;
    return false;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    World::Get().MarkHierarchyChanged();
    // A detached node has no active parent, so the new flag is just stored until the node is
    // attached.
    bool parentActive = _isSceneRoot ? true : (_parent && _parent->_activeInHierarchy);
    RefreshActive(parentActive);
}

void Node::RefreshActive(bool parentActive) {
    bool now = parentActive && _activeSelf && (_parent != nullptr || _isSceneRoot);
    if (_isSceneRoot) now = _activeSelf;
    // Stopping here is sound because the children depend on this node only through
    // _activeInHierarchy, which has not changed.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    World::Get().MarkHierarchyChanged();
    // Indexed loops, because a callback may add components or children and reallocate the vector,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        NotifyComponent(c);
        // Comes after NotifyComponent, so OnDisable runs before the component's coroutines are
        // killed.
        if (!now) TaskScheduler::KillCoroutinesOf(c->_coroutines);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive(_activeInHierarchy);
}

void Node::NotifyComponent(Component* c) {
    if (c->_destroyed) return;
    if (_activeInHierarchy && !c->_awoken) {
        // Set before the call so that a nested NotifyComponent cannot run Awake twice. Awake does
        // not depend on _enabled: a disabled component on an active node still gets it.
        c->_awoken = true;
        World::Guard(c, "Awake", [&] { c->Awake(); });
    }
    // Evaluated after Awake, which may itself have disabled or destroyed the component or
    // deactivated the node.
    bool shouldLive = _activeInHierarchy && c->_enabled && !c->_destroyed;
    if (shouldLive && !c->_live) {
        c->_live = true;
        ++c->_enableCount;
        World::Guard(c, "OnEnable", [&] { c->OnEnable(); });
        // A component disabled and enabled again before its start is handed to World again, since
        // _started is still false.
        if (!c->_started) World::Get().QueueStart(c);
    } else if (!shouldLive && c->_live) {
        c->_live = false;
        World::Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
}

Component* Node::AddComponent(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    Component* raw = c.get();
    raw->_node = this;
    _components.push_back(std::move(c));
    _kinds |= raw->Kinds();
    World::Get().MarkHierarchyChanged();
    // A component added to a destroyed node is owned and returned as usual, but is marked
    // destroyed at once and gets no callbacks here.
    if (_destroyed) {
        raw->_destroyed = true;
        return raw;
    }
    NotifyComponent(raw);
    return raw;
}

// Rebuilt from zero because several components can share a bit, so removing one component does not
// tell which bits to clear.
void Node::RefreshKinds() {
    _kinds = 0;
    for (auto& c : _components) _kinds |= c->Kinds();
}

// Only sets flags down the subtree; nothing is freed and no callback runs here.
void Node::MarkDestroyed() {
    _destroyed = true;
    for (auto& c : _components) c->_destroyed = true;
    for (auto& ch : _children) ch->MarkDestroyed();
}

}  // namespace engine
