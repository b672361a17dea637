/*
 * Implements the parts of Component that need its node, the World or the task scheduler. State
 * changes are recorded here and passed on: SetEnabled marks the world's structure changed and then
 * notifies the node, coroutines start under this object's id, and Destroy filters its targets
 * before the World marks them.
 */
#include "engine/core/Component.h"

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"

namespace engine {

Component::Component() = default;

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// Which per-frame callbacks this object's class overrides (GCC's bound member function
// extraction resolves the virtual call target).
void Component::DetectCallbacks() {
    using Fn = void (*)(Component*);
    // Resolved addresses of the three per-frame callbacks, kept for comparison.
    struct Base {
        Fn update, fixed, late;
    };
    // Worked out once, from a plain Component whose virtual calls resolve to the empty base
    // bodies.
    static const Base base = [] {
        Component probe;
        return Base{reinterpret_cast<Fn>(probe.*(&Component::Update)),
                    reinterpret_cast<Fn>(probe.*(&Component::FixedUpdate)),
                    reinterpret_cast<Fn>(probe.*(&Component::LateUpdate))};
    }();
    // An address equal to the base's means the class does not override that callback: one
    // overriding only Update gets false, true, true. The object must be fully constructed, since
    // during a base constructor virtual calls still resolve to the base.
    _noUpdate = reinterpret_cast<Fn>(this->*(&Component::Update)) == base.update;
    _noFixedUpdate = reinterpret_cast<Fn>(this->*(&Component::FixedUpdate)) == base.fixed;
    _noLateUpdate = reinterpret_cast<Fn>(this->*(&Component::LateUpdate)) == base.late;
    _callbacksKnown = true;
}
#pragma GCC diagnostic pop
#else
// Without the GCC extension the three _no flags stay false, so no callback is reported as missing.
void Component::DetectCallbacks() {
    _callbacksKnown = true;
}
#endif
Component::~Component() = default;

RectTransform& Component::Transform() const {
    return _node->Transform();
}
const std::string& Component::Name() const {
    return _node->Name();
}

std::string Component::Path() const {
    return (_node ? _node->Path() : std::string("<detached>")) + "#" + TypeName();
}

void Component::SetEnabled(bool on) {
    // Setting the same value again returns early, so it causes no second notification.
    if (_enabled == on || _destroyed) return;
    _enabled = on;
    World::Get().MarkStructureChanged();
    if (_node) _node->NotifyComponent(this);
}

bool Component::IsActiveAndEnabled() const {
    // Reads _live rather than _enabled, so the answer follows the OnEnable and OnDisable
    // notifications, not the bare flag.
    return _live && !_destroyed && _node && _node->ActiveInHierarchy();
}

TaskHandle Component::StartCoroutine(Task task) {
    // Only the node's activity counts: a disabled component on an active node can still start
    // coroutines.
    if (_destroyed || !_node || !_node->ActiveInHierarchy()) {
        Log::Warnf("Coroutine couldn't be started because the game object '{}' is inactive!",
                   _node ? _node->Name() : std::string("?"));
        return {};
    }
    // Forget finished ones so the list stays short.
    std::erase_if(_coroutines, [](std::uint64_t id) { return !TaskHandle{id}.IsRunning(); });
    // The id list goes along by pointer; StopAllCoroutines later hands the same list to
    // KillCoroutinesOf.
    return TaskScheduler::StartCoroutine(Id(), std::move(task), &_coroutines);
}

void Component::StopCoroutine(const TaskHandle& handle) {
    handle.Stop();
}

void Component::StopAllCoroutines() {
    TaskScheduler::KillCoroutinesOf(_coroutines);
}

void Destroy(Node* node) {
    // Scene roots are ignored silently, like null and already destroyed nodes.
    if (!node || node->IsDestroyed() || node->IsSceneRoot()) return;
    World::Get().MarkNodeDestroyed(node);
}

void Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    // Components reach the transform through their node, so it cannot be removed alone; the
    // request is logged and nothing is marked.
    if (dynamic_cast<RectTransform*>(component)) {
        Log::Error("Destroying the transform of a node is not allowed");
        return;
    }
    World::Get().MarkComponentDestroyed(component);
}

}  // namespace engine
