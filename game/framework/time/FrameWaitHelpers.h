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
//
// The game gives its waits as floats; a float is taken as the decimal number it was written as
// (0.8f waits 0.8 s, not 0.800000011920929 s), so a fixed wait ends in the frame where the
// summed frame steps reach the written time.

#include "engine/base/Object.h"
#include "engine/task/Task.h"

class FrameWaitHelpers {
public:
    static engine::WaitAwaiter Wait(const engine::Object* owner, float seconds) {
        return engine::Wait(owner, AsWritten(seconds));
    }
    // The double nearest to the shortest decimal form of the float.
    static double AsWritten(float seconds);
};
