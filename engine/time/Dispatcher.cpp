/*
 * Collects actions from any thread in a mutex-guarded queue and runs them in batches on whichever
 * thread calls RunPending.
 */
#include "engine/time/Dispatcher.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
struct DispatchState {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::vector<std::function<void()>> running;
    // Starts as the thread that first reaches DS(), because the static is built there;
    // SetMainThread replaces it.
    std::thread::id mainThread = std::this_thread::get_id();
};
DispatchState& DS() {
    static DispatchState s;
    return s;
}
}  // namespace

void Dispatcher::Post(std::function<void()> action) {
    auto& s = DS();
    std::lock_guard lock(s.mutex);
    s.queue.push_back(std::move(action));
}

void Dispatcher::RunPending() {
    auto& s = DS();
    {
        std::lock_guard lock(s.mutex);
        // Swapping under the lock and running outside it lets an action call Post without
        // deadlocking, and keeps the vector being iterated from growing.
        s.running.swap(s.queue);
    }
    for (auto& a : s.running) {
        try {
            a();
        } catch (const std::exception& e) {
            Log::Errorf("[Exception]{} (main-thread dispatcher)", e.what());
        }
    }
    s.running.clear();
}

std::size_t Dispatcher::PendingCount() {
    auto& s = DS();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

void Dispatcher::Clear() {
    auto& s = DS();
    std::lock_guard lock(s.mutex);
    s.queue.clear();
}

bool Dispatcher::IsMainThread() {
    return std::this_thread::get_id() == DS().mainThread;
}
void Dispatcher::SetMainThread() {
    DS().mainThread = std::this_thread::get_id();
}

}  // namespace engine
