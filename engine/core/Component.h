#pragma once
// engine::Component: the base of every behaviour attached to a node. Lifecycle (ARCHITECTURE §3,
// ENGINE-SEMANTICS §2): Awake once at first activation in hierarchy, OnEnable after it and at
// every later activation/enabling, Start in the start phase of the next frame, then Update /
// FixedUpdate / LateUpdate while active and enabled, OnDisable at every change away from active
// and enabled, OnDestroy at the destruction sweep (only for components that had Awake).

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/core/Fields.h"

namespace engine {

class Node;
class RectTransform;
class Task;
struct TaskHandle;

// Declares the registered type name inside a component class.
#define ENGINE_COMPONENT(Class, Name)              \
public:                                            \
    static constexpr const char* kTypeName = Name; \
    const char* TypeName() const override {        \
        return kTypeName;                          \
    }                                              \
                                                   \
private:

// Engine component families the per-frame UI passes look for, as bits. A class sets its bits in
// its constructor; a node keeps the union over its components, so a pass skips a node that holds
// none of a family without looking at its components, and casts statically where a bit is set.
namespace ComponentKind {
inline constexpr std::uint32_t Canvas = 1u << 0;
inline constexpr std::uint32_t CanvasGroup = 1u << 1;
inline constexpr std::uint32_t Graphic = 1u << 2;
inline constexpr std::uint32_t RectMask2D = 1u << 3;
}  // namespace ComponentKind

class Component : public Object {
public:
    Component();
    ~Component() override;

    virtual const char* TypeName() const { return "Component"; }
    // Editor-set fields and methods callable from persistent event calls.
    virtual void Fields(FieldVisitor& v) {}
    // Checks of field values that their kinds cannot express (a count that must be positive):
    // each (field, what is wrong) appended is reported by the checking loader as a "bad value"
    // fault of the component.
    virtual void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const {}
    // Checks that need the whole built template (how often the template wires one of this
    // component's methods): called once the template's references and calls are resolved, with
    // its root; problems are reported like those of CheckFields.
    virtual void CheckWiring(const Node& root,
                             std::vector<std::pair<std::string, std::string>>& problems) const {}

    Node& GetNode() const { return *_node; }
    Node* NodePtr() const { return _node; }
    RectTransform& Transform() const;
    const std::string& Name() const;
    std::string Path() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }
    bool HasAwoken() const { return _awoken; }
    // How many times the component became active and enabled (OnEnable); lets a holder tell a
    // component that was disabled and enabled again from one that stayed live.
    std::uint32_t EnableCount() const { return _enableCount; }
    // The ComponentKind bits of this object's class.
    std::uint32_t Kinds() const { return _kinds; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Object coroutines: tasks that also stop when this component's node becomes inactive in
    // hierarchy or the component is destroyed. Starting one on an inactive node logs a warning
    // and does not start it (the returned handle reads as not running).
    TaskHandle StartCoroutine(Task task);
    void StopCoroutine(const TaskHandle& handle);
    void StopAllCoroutines();

    // Lifecycle, overridden by behaviours.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Classes that do not override these are left out of that phase's dispatch list.
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

protected:
    // Called from the constructors of the classes of a ComponentKind family.
    void AddKinds(std::uint32_t kinds) { _kinds |= kinds; }

private:
    friend class Node;
    friend class World;
    void DetectCallbacks();
    bool _callbacksKnown = false;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // currently notified as active and enabled (OnEnable ran, OnDisable not yet)
    std::uint32_t _enableCount = 0;
    std::uint32_t _kinds = 0;
    bool _startQueued = false;
    bool _noUpdate = false;
    bool _noFixedUpdate = false;
    bool _noLateUpdate = false;
    std::vector<std::uint64_t> _coroutines;  // task ids of object coroutines
};

// Destroys a node (and its subtree) or a single component at the end of the frame. The object
// reads as destroyed at once. Null or already destroyed: nothing.
void Destroy(Node* node);
void Destroy(Component* component);

}  // namespace engine

#include "engine/core/Node.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return _node->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return _node->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _node->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _node->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
RefSlot MakeRefSlot(Ref<T>& ref) {
    RefSlot s;
    s.id = reinterpret_cast<ObjectId*>(&ref);
    static_assert(sizeof(Ref<T>) == sizeof(ObjectId));
    if constexpr (std::is_same_v<T, Node>) {
        s.typeName = "Node";
        s.isNode = true;
    } else {
        if constexpr (requires { T::kTypeName; })
            s.typeName = T::kTypeName;
        else
            s.typeName = typeid(T).name();
        s.isNode = false;
        s.candidates = [](Node& n) {
            std::vector<Component*> out;
            for (auto& c : n.Components())
                if (dynamic_cast<T*>(c.get())) out.push_back(c.get());
            return out;
        };
        s.accepts = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
    }
    return s;
}

template <class C>
void FieldVisitor::Method(const char* name, void (C::*fn)()) {
    MethodSlot m{name, CallArgKind::None, [fn](Component& c, const CallArg&) {
                     if (auto* t = dynamic_cast<C*>(&c)) (t->*fn)();
                 }};
    Method(m);
}

template <class C, class A>
void FieldVisitor::Method(const char* name, void (C::*fn)(A)) {
    using D = std::decay_t<A>;
    CallArgKind kind;
    if constexpr (std::is_same_v<D, int>)
        kind = CallArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        kind = CallArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        kind = CallArgKind::String;
    else if constexpr (std::is_same_v<D, bool>)
        kind = CallArgKind::Bool;
    else
        static_assert(sizeof(D) == 0, "persistent calls take int, float, string or bool");
    MethodSlot m{name, kind, [fn](Component& c, const CallArg& arg) {
                     auto* t = dynamic_cast<C*>(&c);
                     if (!t) return;
                     if (auto* p = std::get_if<D>(&arg))
                         (t->*fn)(*p);
                     else
                         (t->*fn)(D{});
                 }};
    Method(m);
}

}  // namespace engine
