/*
 * Serves the clocks from one static State, choosing the fixed-step values while inFixed is set.
 */
#include "engine/time/Time.h"

#include "engine/base/Log.h"

namespace engine {

Time::State& Time::S() {
    static State s;
    return s;
}

double Time::time() {
    return S().inFixed ? S().fixedTime : S().time;
}
float Time::deltaTime() {
    return S().inFixed ? fixedDeltaTime() : S().deltaTime;
}
double Time::unscaledTime() {
    return S().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return S().realtime;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDeltaTime;
}
float Time::timeScale() {
    // Reads the pending scale, so a value just set is returned at once, before it takes effect.
    return S().pendingTimeScale;
}
int Time::frameCount() {
    return S().frameCount;
}
bool Time::inFixedTimeStep() {
    return S().inFixed;
}
double Time::frameTime() {
    return S().time;
}

void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN is rejected too; scale < 0 would let it through.
    if (!(scale >= 0)) {
        Log::Errorf("Time.SetTimeScale: invalid time scale {}", scale);
        return;
    }
    S().pendingTimeScale = scale;
}

}  // namespace engine
