#pragma once
// FrameWaitHelpers::Wait(owner, seconds): the game's one timed wait, on scaled game time, bound to
// the lifetime of the object that waits.
//
//     co_await FrameWaitHelpers::Wait(this, 2.0f);
//
// When the owner is destroyed during the wait, the routine stops at that point: none of its
// remaining statements run and no error is reported; routines awaiting it stop the same way.
// A wait started when its owner is already destroyed never resumes (the engine's rule: no routine
// runs on after its owner is gone) rather than completing at once.

#include "engine/core/Object.h"
#include "engine/task/Task.h"

class FrameWaitHelpers {
public:
    static engine::WaitAwaiter Wait(const engine::Object* owner, float seconds) {
        return engine::Wait(owner, static_cast<double>(seconds));
    }
};
