#pragma once
// The main-thread dispatcher: any thread may post; the frame loop runs, in phase 8, every action
// posted before that phase began, first in first out. Actions posted during the run go to the
// next frame.

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Dispatcher {
public:
    static void Post(std::function<void()> action);
    // Runs the actions queued so far (engine: phase 8). Exceptions are logged, the run goes on.
    static void RunPending();
    static std::size_t PendingCount();
    static void Clear();
    static bool IsMainThread();
    static void SetMainThread();
};

}  // namespace engine
