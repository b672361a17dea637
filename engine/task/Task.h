#pragma once
// engine::Task: C++20 coroutines on the frame loop (ARCHITECTURE §6, ENGINE-SEMANTICS §4).
//
//     engine::Task Step::Routine() {
//         co_await engine::Wait(this, 2.0);      // scaled seconds, owner-bound
//         co_await engine::NextFrame(this);
//         co_await OtherRoutine();               // awaits another task
//         ...
//     }
//     engine::StartTask(this, Routine());         // fire-and-forget, runs to its first suspension
//
// Owner lifetime: when the owner of a task, or of the wait it is suspended on, is destroyed, the
// task dies at its suspension point (none of its remaining statements run, no error), and so does
// every task awaiting it. A wait started when its owner is already destroyed never resumes.
// Exceptions escaping a task are logged at error level with the owner's path; the task and its
// awaiters end.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

using TaskId = std::uint64_t;

class Task;

// A handle to a started task or object coroutine.
struct TaskHandle {
    TaskId id = 0;
    bool IsRunning() const;
    // Kills the task at its suspension point (its awaiters die too). Idempotent.
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }
};

namespace detail {
struct TaskPromise;
}

class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _h(h) {}
    Task(Task&& o) noexcept : _h(o._h) { o._h = {}; }
    Task& operator=(Task&& o) noexcept;
    ~Task();

    // When awaited, run under this owner instead of the awaiting task's owner.
    Task&& Owned(const Object* owner) &&;

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept;
    };
    Awaiter operator co_await() && noexcept;

    Handle Release() {
        Handle h = _h;
        _h = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(_h); }

private:
    Handle _h;
};

namespace detail {

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> h) noexcept;
    void await_resume() const noexcept {}
};

struct TaskPromise {
    TaskId id = 0;
    ObjectId owner = 0;
    bool ownerSet = false;
    TaskId parent = 0;         // task awaiting this one
    TaskId child = 0;          // task this one awaits
    ObjectId component = 0;    // object coroutine of this component (dies on deactivation)
    std::uint32_t serial = 0;  // bumps at every suspension; stale wait entries are ignored
    bool killed = false;
    bool failed = false;
    bool started = false;

    TaskPromise();
    ~TaskPromise();
    Task get_return_object() noexcept { return Task(Task::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
};

}  // namespace detail

// Starts a fire-and-forget task owned by `owner` (null: no owner). Runs it at once up to its first
// suspension. An owner that is already destroyed: the task does not run.
TaskHandle StartTask(const Object* owner, Task task);

// ---- awaitables --------------------------------------------------------------------------------
enum class WaitKind : std::uint8_t { Scaled, Real, Frames, EndOfFrame, FixedStep, Until };

struct WaitAwaiter {
    WaitKind kind;
    ObjectId owner;
    double seconds = 0;
    int frames = 0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return kind == WaitKind::Frames && frames <= 0; }
    bool await_suspend(std::coroutine_handle<detail::TaskPromise> h) noexcept;
    void await_resume() const noexcept {}
};

// Scaled seconds (0 or less: the next frame's update). Frozen at time scale 0.
WaitAwaiter Wait(const Object* owner, double seconds);
// Real (unscaled) seconds.
WaitAwaiter WaitRealtime(const Object* owner, double seconds);
// Scaled milliseconds.
WaitAwaiter DelayMs(const Object* owner, int ms);
WaitAwaiter NextFrame(const Object* owner);
// n frames (n <= 0: no suspension).
WaitAwaiter Frames(const Object* owner, int n);
WaitAwaiter EndOfFrame(const Object* owner);
WaitAwaiter FixedStep(const Object* owner);
// Checked once per frame at update timing from the next frame on.
WaitAwaiter WaitUntil(const Object* owner, std::function<bool()> predicate);

// ---- the scheduler (engine internal; driven by the frame loop) ------------------------------
class TaskScheduler {
public:
    static void RunUpdateContinuations();  // phase 5
    static void RunFixedContinuations();   // after each fixed step
    static void RunEndOfFrame();           // phase 7
    // Kills tasks whose owners or wait owners are destroyed (phase 9, when anything died).
    static void SweepDeadOwners();
    // Kills every object coroutine of a component (deactivation / destruction).
    static void KillCoroutinesOf(std::vector<std::uint64_t>& ids);
    static TaskHandle StartCoroutine(ObjectId component, Task task, std::vector<std::uint64_t>* registry);
    static void KillAll();
    static std::size_t LiveTaskCount();
    static std::size_t PendingWaitCount();
};

}  // namespace engine
