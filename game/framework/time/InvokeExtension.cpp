/*
 * Each Invoke* builds the matching CR* task and starts it as a coroutine on the component, which
 * is also the owner its wait is bound to. The action runs after the wait has completed. The
 * component is dereferenced at once, so it must not be null.
 */
#include "game/framework/time/InvokeExtension.h"

namespace Framework {

engine::TaskHandle InvokeExtension::InvokeDelay(engine::Component* component, float delay, Action action) {
    return component->StartCoroutine(CRDelayAction(component, delay, std::move(action)));
}

engine::TaskHandle InvokeExtension::InvokeDelayRealtime(engine::Component* component, float delay,
                                                        Action action) {
    return component->StartCoroutine(CRDelayRealtimeAction(component, delay, std::move(action)));
}

engine::TaskHandle InvokeExtension::InvokeDelayFrame(engine::Component* component, int frameCount,
                                                     Action action) {
    return component->StartCoroutine(CRDelayFrameAction(component, frameCount, std::move(action)));
}

engine::TaskHandle InvokeExtension::InvokeDelayUntil(engine::Component* component,
                                                     std::function<bool()> predicate, Action action) {
    return component->StartCoroutine(CRDelayUntilAction(component, std::move(predicate), std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once the caller has returned and the wait is still pending.
engine::Task InvokeExtension::CRDelayAction(const engine::Object* owner, float delay, Action action) {
    co_await engine::Wait(owner, delay);
    // Calling an empty std::function would throw std::bad_function_call.
    if (action) action();
}

engine::Task InvokeExtension::CRDelayRealtimeAction(const engine::Object* owner, float delay, Action action) {
    co_await engine::WaitRealtime(owner, delay);
    if (action) action();
}

engine::Task InvokeExtension::CRDelayFrameAction(const engine::Object* owner, int frameCount, Action action) {
    co_await engine::Frames(owner, frameCount);
    if (action) action();
}

engine::Task InvokeExtension::CRDelayUntilAction(const engine::Object* owner, std::function<bool()> predicate,
                                                 Action action) {
    // The predicate is handed over to the wait and must not be used here afterwards.
    co_await engine::WaitUntil(owner, std::move(predicate));
    if (action) action();
}

}  // namespace Framework
