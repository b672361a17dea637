#pragma once
// Application-wide display settings the game may change at run time: the target frame rate
// (-1 = the platform default, 60 in the window) and vertical sync (0 off, 1 on). They only
// affect the window; headless runs use their fixed step.

namespace engine {

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace engine
