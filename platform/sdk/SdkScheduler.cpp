/*
 * After queues a callback with its due time, earliest frame and id; Advance takes out the due ones
 * one by one, and Deliver runs them inline or on a worker.
 */
#include "platform/sdk/SdkScheduler.h"

#include <algorithm>
#include <thread>

#include "engine/time/Time.h"

namespace platform {

SdkScheduler::Id SdkScheduler::After(double seconds, CallbackThread thread, std::function<void()> fn) {
    Id id = _next++;
    const double now = engine::Time::realtimeSinceStartup();
    // A negative delay is due at once but held back by the frame number: asked for in frame 10, it
    // runs in frame 11 at the earliest.
    if (seconds < 0)
        _pending.push_back({now, engine::Time::frameCount() + 1, id, thread, std::move(fn)});
    else
        _pending.push_back({now + seconds, 0, id, thread, std::move(fn)});
    return id;
}

void SdkScheduler::Cancel(Id id) {
    std::erase_if(_pending, [id](const Entry& e) { return e.id == id; });
}

void SdkScheduler::Advance() {
    const double now = engine::Time::realtimeSinceStartup();
    const int frame = engine::Time::frameCount();
    // Callbacks may schedule more; those due already run in this same pass.
    for (;;) {
        auto due = _pending.end();
        for (auto it = _pending.begin(); it != _pending.end(); ++it) {
            // The tolerance absorbs rounding: 0.1 + 0.2 gives 0.30000000000000004, which still
            // counts as due at 0.3.
            if (it->due > now + 1e-9 || it->frame > frame) continue;
            if (due == _pending.end() || it->due < due->due || (it->due == due->due && it->id < due->id))
                due = it;
        }
        if (due == _pending.end()) return;
        // Taken out before it runs, since the callback may call After or Cancel and change
        // _pending.
        Entry e = std::move(*due);
        _pending.erase(due);
        Deliver(e.thread, e.fn);
    }
}

void SdkScheduler::Reset() {
    _pending.clear();
    _next = 1;
}

void SdkScheduler::Deliver(CallbackThread thread, const std::function<void()>& fn) {
    if (!fn) return;
    if (thread == CallbackThread::Main) {
        fn();
        return;
    }
    std::thread worker(fn);
    // Blocks the calling thread, so a callback must not wait for work on that thread.
    worker.join();
}

}  // namespace platform
