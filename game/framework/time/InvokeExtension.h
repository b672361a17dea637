#pragma once
// Framework::InvokeExtension: delayed calls on a component. Each Invoke* starts an object
// coroutine of the component and returns its handle; the routine ends with the component (and,
// like every object coroutine, when its node is deactivated), without calling the action.
// The CR* routines are the same waits as plain tasks, for callers that run them themselves.
//
//   InvokeDelay(c, 2, f)          2 s of scaled time, then f
//   InvokeDelayRealtime(c, 2, f)  2 s of real time (ignores the time scale)
//   InvokeDelayFrame(c, n, f)     n frames; 0 or less calls f as the routine starts
//   InvokeDelayUntil(c, p, f)     p tested once per frame from the next frame on; then f
// A missing action is allowed: the routine only waits.

#include <functional>

#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace Framework {

struct InvokeExtension {
    using Action = std::function<void()>;

    static engine::TaskHandle InvokeDelay(engine::Component* component, float delay, Action action);
    static engine::TaskHandle InvokeDelayRealtime(engine::Component* component, float delay, Action action);
    static engine::TaskHandle InvokeDelayFrame(engine::Component* component, int frameCount, Action action);
    static engine::TaskHandle InvokeDelayUntil(engine::Component* component, std::function<bool()> predicate,
                                               Action action);

    static engine::Task CRDelayAction(const engine::Object* owner, float delay, Action action);
    static engine::Task CRDelayRealtimeAction(const engine::Object* owner, float delay, Action action);
    static engine::Task CRDelayFrameAction(const engine::Object* owner, int frameCount, Action action);
    static engine::Task CRDelayUntilAction(const engine::Object* owner, std::function<bool()> predicate,
                                           Action action);
};

}  // namespace Framework
