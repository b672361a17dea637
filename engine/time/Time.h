#pragma once
// Game clocks (ENGINE-SEMANTICS §1). Scaled time ("game time") advances by unscaledDeltaTime x
// timeScale in phase 0 of each frame; real time by the frame's real step. Inside a fixed step,
// deltaTime reads fixedDeltaTime and time reads that step's time.
//
// While the app is suspended (World::SetSuspended: the game behind a full-screen ad, as a phone
// pauses the app) both game clocks stand still and frames see a delta of 0; only the device's
// real time, realtimeSinceStartup, goes on by each frame's real step. Vendor SDKs and the device
// count on it, the game does not.

namespace engine {

class Time {
public:
    static double time();
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    // The device's real time: every frame's real step, suspended frames included.
    static double realtimeSinceStartup();
    static float timeScale();
    // A change made during frame N applies from frame N+1. Negative values are rejected (logged).
    static void SetTimeScale(float scale);
    static constexpr float fixedDeltaTime() { return 0.02f; }
    static int frameCount();
    static bool inFixedTimeStep();
    // Scaled time of the current frame, even inside a fixed step.
    static double frameTime();

private:
    friend class World;
    struct State {
        double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0;
        float timeScale = 1, pendingTimeScale = 1;
        int frameCount = 0;
        bool inFixed = false;
    };
    static State& S();
};

}  // namespace engine
