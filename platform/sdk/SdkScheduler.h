#pragma once
// The timeline every SDK stand-in shares: callbacks due after a number of real seconds, run at the
// start of a frame in due order (ties in the order they were scheduled). Its seconds are the
// device's (engine::Time::realtimeSinceStartup), which go on while the game stands still behind a
// full-screen ad. A callback marked for the
// "other thread" is run on a short-lived worker thread, joined before the next one, so runs stay
// deterministic while the game sees a call from off the main thread, as from a real SDK.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sdk/AdScenario.h"

namespace platform {

class SdkScheduler {
public:
    using Id = std::uint64_t;

    // `seconds` kNextFrame: at the start of the next frame, after the notifications that frame
    // delivers to the game (a close after the app's resume).
    static constexpr double kNextFrame = -1;
    Id After(double seconds, CallbackThread thread, std::function<void()> fn);
    void Cancel(Id id);
    // Runs every callback due by the current real time (engine frame start).
    void Advance();
    void Reset();
    std::size_t PendingCount() const { return _pending.size(); }

    // Runs `fn` now on the given thread.
    static void Deliver(CallbackThread thread, const std::function<void()>& fn);

private:
    struct Entry {
        double due;
        int frame;  // not before this frame
        Id id;
        CallbackThread thread;
        std::function<void()> fn;
    };
    std::vector<Entry> _pending;
    Id _next = 1;
};

}  // namespace platform
