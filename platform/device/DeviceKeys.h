#pragma once
// The device's debug keys, bound with the engine's key hooks at start-up (they run in phase 1 of
// the frame whose input saw the key go down):
//   F2  network: local network <-> not reachable (seen from the next frame)
//   F3  leave the app / come back (pause and focus notifications in the next frame)
// Bindings survive world resets; Unbind/Bind let a tool take the keys over.

namespace platform {

class DeviceKeys {
public:
    static void Bind();
    static void Unbind();
    static bool Bound();
};

}  // namespace platform
