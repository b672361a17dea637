#include "platform/sdk/SdkScheduler.h"

#include <algorithm>
#include <thread>

#include "engine/time/Time.h"

namespace platform {

SdkScheduler::Id SdkScheduler::After(double seconds, CallbackThread thread, std::function<void()> fn) {
    Id id = _next++;
    _pending.push_back({engine::Time::unscaledTime() + seconds, id, thread, std::move(fn)});
    return id;
}

void SdkScheduler::Cancel(Id id) {
    std::erase_if(_pending, [id](const Entry& e) { return e.id == id; });
}

void SdkScheduler::Advance() {
    const double now = engine::Time::unscaledTime();
    // Callbacks may schedule more; those due already run in this same pass.
    for (;;) {
        auto due = std::min_element(_pending.begin(), _pending.end(), [](const Entry& a, const Entry& b) {
            return a.due < b.due || (a.due == b.due && a.id < b.id);
        });
        if (due == _pending.end() || due->due > now + 1e-9) return;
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
    worker.join();
}

}  // namespace platform
