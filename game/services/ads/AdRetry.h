#pragma once
// Shared shapes of the ad layers: the load-retry delay and a delayed call of a manager's own method.

#include <algorithm>
#include <cmath>

#include "engine/task/Task.h"

// Seconds before the next load after n consecutive failures: 2^min(6, n) (2, 4, ... 64, 64).
inline double AdRetryDelay(int n) {
    return std::pow(2.0, std::min(6, std::max(n, 0)));
}

// Calls self->method() after `seconds` of scaled game time (standing still at time scale 0); dies
// with `self`. Start it with engine::StartTask(self, CallAfter(self, &T::Method, seconds)).
template <class T>
engine::Task CallAfter(T* self, void (T::*method)(), double seconds) {
    co_await engine::Wait(self, seconds);
    (self->*method)();
}
