/*
 * Runs coroutines as tasks that wait on time, frames, fixed steps or conditions, and ends them
 * when an object they depend on dies. Each promise registers itself in a slot table, and queues
 * and links refer to a task by id, looked up again before use because its frame may be gone. An
 * await records an entry in the shared state; the Run functions later resume the ready ones in
 * order of registration. Awaiting another task links parent and child and hands control straight
 * across, and the child's end hands it back. Death travels from a task to those awaiting it; a
 * task running at that moment is only flagged and goes at its next await or its end.
 */
#include "engine/task/Task.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/SlotTable.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using detail::TaskPromise;
using Handle = std::coroutine_handle<TaskPromise>;

// One pending wait. It counts only while serial equals the task's own serial. owner is the object
// passed to the wait, which may differ from the task's owner.
struct Entry {
    double due = 0;
    std::uint64_t seq = 0;
    TaskId task = 0;
    std::uint32_t serial = 0;
    ObjectId owner = 0;
    int regFrame = 0;
    int targetFrame = 0;
    WaitKind kind = WaitKind::Scaled;
};

struct UntilEntry {
    Entry e;
    std::function<bool()> predicate;
};

// The standard heap functions keep the greatest element in front, so the comparison is reversed to
// bring the earliest due time there.
struct HeapLess {
    bool operator()(const Entry& a, const Entry& b) const {
        if (a.due != b.due) return a.due > b.due;  // min-heap on due
        return a.seq > b.seq;
    }
};

struct SchedulerState {
    SlotTable<TaskPromise> tasks;

    std::uint64_t nextSeq = 1;
    std::vector<Entry> incoming;  // time and frame waits not yet eligible
    std::vector<UntilEntry> incomingUntil;
    std::vector<Entry> scaledHeap, realHeap, frameWaits;
    std::vector<UntilEntry> untilWaits;
    // Each Run list holds the batch being resumed, while new waits gather in its partner.
    std::vector<Entry> endOfFrame, endOfFrameRun;
    std::vector<Entry> fixedWaits, fixedRun;
    std::vector<Entry> due;
    // Ids of the tasks on the call stack, innermost last. There can be several because a running
    // task may start another, which runs at once.
    std::vector<TaskId> executing;
};

SchedulerState& St() {
    static SchedulerState* s = new SchedulerState;  // never destroyed (see ObjectTable)
    return *s;
}

TaskPromise* Resolve(TaskId id) {
    return St().tasks.Get(id);
}

bool IsExecuting(TaskId id) {
    auto& ex = St().executing;
    return std::find(ex.begin(), ex.end(), id) != ex.end();
}

std::string OwnerPath(ObjectId owner) {
    Object* o = ResolveObjectIncludingDestroyed(owner);
    return o ? o->Path() : std::string("<no owner>");
}

// Owner 0 means no owner and never counts as dead.
bool OwnerDead(ObjectId owner) {
    return owner != 0 && ResolveObject(owner) == nullptr;
}

void DestroyFrame(TaskPromise* p) {
    Handle::from_promise(*p).destroy();
}

// Kills the ancestors of p (the tasks awaiting it), not p itself.
void KillAncestors(TaskPromise* p) {
    TaskId up = p->parent;
    p->parent = 0;
    while (TaskPromise* a = Resolve(up)) {
        // The link is saved first because a may be destroyed below.
        TaskId next = a->parent;
        a->parent = 0;
        a->child = 0;
        // An ancestor can be on the call stack, where destroying its frame would pull it from
        // under running code. The flag makes its next await or its completion do the destroying.
        if (IsExecuting(a->id))
            a->killed = true;
        else
            DestroyFrame(a);
        up = next;
    }
}

// p and every task awaiting it die; a task p itself awaits goes on without a continuation.
void KillChain(TaskPromise* p) {
    if (TaskPromise* c = Resolve(p->child)) c->parent = 0;
    p->child = 0;
    KillAncestors(p);
    if (IsExecuting(p->id))
        p->killed = true;
    else
        DestroyFrame(p);
}

// The task may finish and be destroyed inside resume, so p is not touched afterwards. Awaits and
// completions overwrite the pushed slot in place, so a single pop_back matches whichever task ran
// last.
void ResumeHandle(TaskPromise* p) {
    auto& s = St();
    s.executing.push_back(p->id);
    Handle::from_promise(*p).resume();
    s.executing.pop_back();
}

void ResumeEntry(const Entry& e) {
    TaskPromise* p = Resolve(e.task);
    // A task that has moved on leaves its old entry behind: one queued under serial 3 is ignored
    // once a later await has raised the serial to 4.
    if (!p || p->serial != e.serial) return;
    // The wait's owner, the task's owner and the component can each end the task; it then dies
    // instead of resuming, along with the tasks awaiting it.
    if (OwnerDead(e.owner) || (p->ownerSet && OwnerDead(p->owner)) || OwnerDead(p->component) || p->killed) {
        KillChain(p);
        return;
    }
    ResumeHandle(p);
}

void Enqueue(const Entry& e) {
    auto& s = St();
    switch (e.kind) {
        case WaitKind::Scaled:
            s.scaledHeap.push_back(e);
            std::push_heap(s.scaledHeap.begin(), s.scaledHeap.end(), HeapLess{});
            break;
        case WaitKind::Real:
            s.realHeap.push_back(e);
            std::push_heap(s.realHeap.begin(), s.realHeap.end(), HeapLess{});
            break;
        case WaitKind::Frames:
            s.frameWaits.push_back(e);
            break;
        default:
            break;
    }
}

// The small tolerance absorbs rounding: a due time computed as 0.1 + 0.2 lies just above 0.3 but
// still fires when now is 0.3.
void PopDue(std::vector<Entry>& heap, double now, std::vector<Entry>& out) {
    while (!heap.empty() && heap.front().due <= now + 1e-9) {
        std::pop_heap(heap.begin(), heap.end(), HeapLess{});
        out.push_back(heap.back());
        heap.pop_back();
    }
}

}  // namespace

// ---- promise ---------------------------------------------------------------------------------
namespace detail {

// The promise lives inside the coroutine frame and never moves, so its address can serve as the
// table entry.
TaskPromise::TaskPromise() {
    id = St().tasks.Add(this);
}

// Runs whenever the frame is destroyed, by whatever path, so ids still held by handles, registries
// or queued entries stop resolving without any cleanup there.
TaskPromise::~TaskPromise() {
    St().tasks.Remove(id);
}

// The exception ends here and is not passed to an awaiting task; failed makes FinalAwaiter kill
// the awaiting tasks instead of resuming them.
void TaskPromise::unhandled_exception() noexcept {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Errorf("[Exception]{} (task of {})", e.what(), OwnerPath(owner));
    } catch (...) {
        Log::Errorf("[Exception]unknown exception (task of {})", OwnerPath(owner));
    }
}

std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<TaskPromise> h) noexcept {
    TaskPromise& p = h.promise();
    TaskPromise* parent = Resolve(p.parent);
    if (parent && !p.failed && !p.killed && !(parent->ownerSet && OwnerDead(parent->owner)) &&
        !parent->killed) {
        parent->child = 0;
        auto& ex = St().executing;
        // The parent takes over the child's slot, since it goes on running within the same
        // ResumeHandle call, which pops only once.
        if (!ex.empty() && ex.back() == p.id) ex.back() = parent->id;
        // The parent's awaiter destroys this frame when it resumes.
        return Handle::from_promise(*parent);
    }
    // Reached on failure, a kill or a dead parent owner. With no parent left, the finished task
    // just frees its own frame, as nobody else will.
    if (parent) KillAncestors(&p);
    h.destroy();
    return std::noop_coroutine();
}

}  // namespace detail

// ---- Task ------------------------------------------------------------------------------------
Task& Task::operator=(Task&& o) noexcept {
    // Without this check a self-move would destroy the frame it is meant to keep.
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = {};
    }
    return *this;
}

// Covers a task that was neither started nor awaited; both of those take the handle out through
// Release.
Task::~Task() {
    if (_h) _h.destroy();
}

// A null owner is also an explicit choice: ownerSet becomes true, so the task will not inherit the
// owner of the task awaiting it.
Task&& Task::Owned(const Object* owner) && {
    if (_h) {
        _h.promise().owner = owner ? owner->Id() : 0;
        _h.promise().ownerSet = true;
    }
    return std::move(*this);
}

Task::Awaiter Task::operator co_await() && noexcept {
    return Awaiter{Release()};
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
    TaskPromise& pp = parent.promise();
    TaskPromise& cp = child.promise();
    // A task stopped while running dies here. child is reset after its destruction so the awaiter
    // holds no dangling handle, and parent.destroy() comes last because this awaiter lives in the
    // parent's frame.
    if (pp.killed) {
        child.destroy();
        child = {};
        KillAncestors(&pp);
        parent.destroy();
        return std::noop_coroutine();
    }
    // Only an unset owner is inherited, so a child given its own through Owned keeps it.
    if (!cp.ownerSet) {
        cp.owner = pp.owner;
        cp.ownerSet = pp.ownerSet;
    }
    if (cp.ownerSet && OwnerDead(cp.owner)) {
        // Awaiting a routine whose owner is gone: it never runs, and the awaiting task dies.
        child.destroy();
        child = {};
        KillAncestors(&pp);
        parent.destroy();
        return std::noop_coroutine();
    }
    cp.parent = pp.id;
    pp.child = cp.id;
    // Makes entries from the parent's earlier waits stale, so none can resume it while the child
    // runs.
    ++pp.serial;
    cp.started = true;
    auto& ex = St().executing;
    // The child replaces the parent as the running task. The suspended parent is then no longer
    // listed, so a kill may destroy its frame directly.
    if (!ex.empty() && ex.back() == pp.id) ex.back() = cp.id;
    return child;
}

// Runs when the finished child hands control back. It is parked at its final suspend point, where
// destroying it is allowed.
void Task::Awaiter::await_resume() noexcept {
    if (child) child.destroy();
}

// ---- starting --------------------------------------------------------------------------------
TaskHandle StartTask(const Object* owner, Task task) {
    Task::Handle h = task.Release();
    if (!h) return {};
    TaskPromise& p = h.promise();
    // Replaces any owner set earlier through Owned.
    p.owner = owner ? owner->Id() : 0;
    p.ownerSet = true;
    p.started = true;
    if (owner && owner->IsDestroyed()) {
        h.destroy();
        return {};
    }
    // The task runs up to its first suspension inside this call and may even finish, so the id is
    // copied while p is still valid.
    TaskId id = p.id;
    ResumeHandle(&p);
    return TaskHandle{id};
}

TaskHandle TaskScheduler::StartCoroutine(ObjectId component, Task task,
                                         std::vector<std::uint64_t>* registry) {
    Task::Handle h = task.Release();
    if (!h) return {};
    TaskPromise& p = h.promise();
    p.owner = component;
    p.ownerSet = true;
    p.component = component;
    p.started = true;
    TaskId id = p.id;
    // Registered before the first run, so that KillCoroutinesOf already finds the task if that run
    // triggers it.
    if (registry) registry->push_back(id);
    ResumeHandle(&p);
    return TaskHandle{id};
}

// A task flagged as killed counts as stopped even while its code is still on the stack.
bool TaskHandle::IsRunning() const {
    TaskPromise* p = Resolve(id);
    return p && !p->killed;
}

void TaskHandle::Stop() const {
    if (TaskPromise* p = Resolve(id)) KillChain(p);
}

// ---- awaitables ------------------------------------------------------------------------------
namespace {
WaitAwaiter Make(WaitKind k, const Object* owner) {
    WaitAwaiter w{k, owner ? owner->Id() : 0};
    return w;
}
}  // namespace

WaitAwaiter Wait(const Object* owner, double seconds) {
    auto w = Make(WaitKind::Scaled, owner);
    w.seconds = seconds;
    return w;
}
WaitAwaiter WaitRealtime(const Object* owner, double seconds) {
    auto w = Make(WaitKind::Real, owner);
    w.seconds = seconds;
    return w;
}
WaitAwaiter DelayMs(const Object* owner, int ms) {
    return Wait(owner, ms / 1000.0);
}
WaitAwaiter NextFrame(const Object* owner) {
    return Frames(owner, 1);
}
WaitAwaiter Frames(const Object* owner, int n) {
    auto w = Make(WaitKind::Frames, owner);
    w.frames = n;
    return w;
}
WaitAwaiter EndOfFrame(const Object* owner) {
    return Make(WaitKind::EndOfFrame, owner);
}
WaitAwaiter FixedStep(const Object* owner) {
    return Make(WaitKind::FixedStep, owner);
}
WaitAwaiter WaitUntil(const Object* owner, std::function<bool()> predicate) {
    auto w = Make(WaitKind::Until, owner);
    w.predicate = std::move(predicate);
    return w;
}

bool WaitAwaiter::await_suspend(std::coroutine_handle<detail::TaskPromise> h) noexcept {
    TaskPromise& p = h.promise();
    auto& s = St();
    // Destroying the frame also ends this awaiter, so no member is read afterwards; returning true
    // gives control back to the resumer.
    if (p.killed || (owner != 0 && OwnerDead(owner))) {
        // A wait on a destroyed owner never resumes: the task (and its awaiters) die here.
        KillAncestors(&p);
        h.destroy();
        return true;
    }
    ++p.serial;
    Entry e;
    e.seq = s.nextSeq++;
    e.task = p.id;
    e.serial = p.serial;
    e.owner = owner;
    // The frame of registration keeps a wait from firing in the frame that made it.
    e.regFrame = Time::frameCount();
    e.kind = kind;
    switch (kind) {
        case WaitKind::Scaled:
            // A zero or negative time is due at once but still waits in incoming for a later
            // frame.
            e.due = Time::frameTime() + (seconds > 0 ? seconds : 0);
            s.incoming.push_back(e);
            break;
        case WaitKind::Real:
            e.due = Time::unscaledTime() + (seconds > 0 ? seconds : 0);
            s.incoming.push_back(e);
            break;
        case WaitKind::Frames:
            // Registered in frame 10, a count of 3 targets frame 13. A count of 0 targets frame 10
            // but cannot fire before frame 11.
            e.targetFrame = e.regFrame + frames;
            s.incoming.push_back(e);
            break;
        case WaitKind::EndOfFrame:
            s.endOfFrame.push_back(e);
            break;
        case WaitKind::FixedStep:
            s.fixedWaits.push_back(e);
            break;
        case WaitKind::Until:
            s.incomingUntil.push_back({e, std::move(predicate)});
            break;
    }
    return true;
}

// ---- frame-loop driving ------------------------------------------------------------------------
void TaskScheduler::RunUpdateContinuations() {
    // Works in stages: admit waits from earlier frames, gather everything that is ready into due,
    // then resume. No task is resumed while the queues are being compacted.
    auto& s = St();
    const int frame = Time::frameCount();
    // Waits registered in earlier frames become eligible.
    if (!s.incoming.empty()) {
        // Compacts in place: entries from the current frame slide to the front in their old order
        // and the rest move to their own queue.
        std::size_t keep = 0;
        for (std::size_t i = 0; i < s.incoming.size(); ++i) {
            if (s.incoming[i].regFrame < frame)
                Enqueue(s.incoming[i]);
            else
                s.incoming[keep++] = s.incoming[i];
        }
        s.incoming.resize(keep);
    }
    if (!s.incomingUntil.empty()) {
        std::size_t keep = 0;
        for (std::size_t i = 0; i < s.incomingUntil.size(); ++i) {
            if (s.incomingUntil[i].e.regFrame < frame)
                s.untilWaits.push_back(std::move(s.incomingUntil[i]));
            else
                s.incomingUntil[keep++] = std::move(s.incomingUntil[i]);
        }
        s.incomingUntil.resize(keep);
    }

    s.due.clear();
    PopDue(s.scaledHeap, Time::frameTime(), s.due);
    PopDue(s.realHeap, Time::unscaledTime(), s.due);
    if (!s.frameWaits.empty()) {
        std::size_t keep = 0;
        for (std::size_t i = 0; i < s.frameWaits.size(); ++i) {
            if (frame >= s.frameWaits[i].targetFrame)
                s.due.push_back(s.frameWaits[i]);
            else
                s.frameWaits[keep++] = s.frameWaits[i];
        }
        s.frameWaits.resize(keep);
    }
    if (!s.untilWaits.empty()) {
        std::size_t keep = 0;
        for (std::size_t i = 0; i < s.untilWaits.size(); ++i) {
            auto& u = s.untilWaits[i];
            TaskPromise* p = Resolve(u.e.task);
            // The task is gone or has moved on to another wait, so its predicate must not be
            // called: it may refer to things that no longer exist.
            bool stale = !p || p->serial != u.e.serial;
            bool ready = false;
            if (!stale && !OwnerDead(u.e.owner)) {
                try {
                    ready = u.predicate();
                } catch (const std::exception& ex) {
                    Log::Errorf("[Exception]{} (wait condition of {})", ex.what(), OwnerPath(p->owner));
                    KillChain(p);
                    stale = true;
                }
            } else {
                ready = true;  // let ResumeEntry drop or kill it
            }
            // Also drops the entry of a task just killed because its condition threw. A dead wait
            // owner is not stale and goes on to ResumeEntry.
            if (stale) continue;
            if (ready)
                s.due.push_back(u.e);
            else
                s.untilWaits[keep++] = std::move(u);
        }
        s.untilWaits.resize(keep);
    }
    if (s.due.empty()) return;
    // Registration order wins over due time: if a 2 s wait made first and a 1 s wait made later
    // both expire in this call, the 2 s one resumes first.
    std::sort(s.due.begin(), s.due.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
    // Resuming may register new waits (into incoming), never into `due`; copy-free iteration is safe
    // because `due` is only refilled by the next call.
    for (std::size_t i = 0; i < s.due.size(); ++i) ResumeEntry(s.due[i]);
    s.due.clear();
}

void TaskScheduler::RunFixedContinuations() {
    auto& s = St();
    if (s.fixedWaits.empty()) return;
    // After the swap fixedWaits is empty, so a task that awaits FixedStep again in this loop
    // queues for the next call instead of running twice in this one.
    s.fixedRun.swap(s.fixedWaits);
    for (std::size_t i = 0; i < s.fixedRun.size(); ++i) ResumeEntry(s.fixedRun[i]);
    s.fixedRun.clear();
}

void TaskScheduler::RunEndOfFrame() {
    auto& s = St();
    if (s.endOfFrame.empty()) return;
    // The same swap as for fixed steps: awaiting EndOfFrame again here means the next call.
    s.endOfFrameRun.swap(s.endOfFrame);
    for (std::size_t i = 0; i < s.endOfFrameRun.size(); ++i) ResumeEntry(s.endOfFrameRun[i]);
    s.endOfFrameRun.clear();
}

void TaskScheduler::SweepDeadOwners() {
    auto& s = St();
    // Ids are gathered first and killed afterwards, because a kill removes tasks from the table
    // being walked.
    std::vector<TaskId> dead;
    s.tasks.ForEach([&](TaskPromise* p) {
        // A task not yet started still belongs to its Task object, which frees it.
        if (!p->started) return;
        if ((p->ownerSet && OwnerDead(p->owner)) || OwnerDead(p->component)) dead.push_back(p->id);
    });
    // Wait owners: entries whose wait owner died.
    auto scan = [&](const std::vector<Entry>& v) {
        for (auto& e : v)
            if (OwnerDead(e.owner)) dead.push_back(e.task);
    };
    scan(s.incoming);
    scan(s.scaledHeap);
    scan(s.realHeap);
    scan(s.frameWaits);
    scan(s.endOfFrame);
    scan(s.fixedWaits);
    for (auto& u : s.untilWaits)
        if (OwnerDead(u.e.owner)) dead.push_back(u.e.task);
    for (auto& u : s.incomingUntil)
        if (OwnerDead(u.e.owner)) dead.push_back(u.e.task);
    // An id can be listed twice or die with an earlier chain, so each is resolved again.
    for (TaskId id : dead)
        if (TaskPromise* p = Resolve(id)) KillChain(p);
}

void TaskScheduler::KillCoroutinesOf(std::vector<std::uint64_t>& ids) {
    // Emptying the registry first keeps the loop independent of it, should destructors run by the
    // kills change it. Ids of finished tasks resolve to null and are skipped.
    std::vector<std::uint64_t> copy;
    copy.swap(ids);
    for (TaskId id : copy)
        if (TaskPromise* p = Resolve(id)) KillChain(p);
}

void TaskScheduler::KillAll() {
    auto& s = St();
    std::vector<TaskId> ids;
    s.tasks.ForEach([&](TaskPromise* p) {
        if (p->started) ids.push_back(p->id);
    });
    for (TaskId id : ids)
        if (TaskPromise* p = Resolve(id)) {
            // Every started task is on the list and is destroyed by itself, so the links are cut
            // instead of followed.
            p->parent = 0;
            p->child = 0;
            DestroyFrame(p);
        }
    s.incoming.clear();
    s.incomingUntil.clear();
    s.scaledHeap.clear();
    s.realHeap.clear();
    s.frameWaits.clear();
    s.untilWaits.clear();
    s.endOfFrame.clear();
    s.fixedWaits.clear();
    s.due.clear();
    s.executing.clear();
}

std::size_t TaskScheduler::LiveTaskCount() {
    // Promises enter the table on construction, so tasks created but not yet started are included.
    return St().tasks.Live();
}

std::size_t TaskScheduler::PendingWaitCount() {
    // Counts queued entries, not tasks: one whose task has died stays in the sum until its queue
    // is next drained.
    auto& s = St();
    return s.incoming.size() + s.incomingUntil.size() + s.scaledHeap.size() + s.realHeap.size() +
           s.frameWaits.size() + s.untilWaits.size() + s.endOfFrame.size() + s.fixedWaits.size();
}

}  // namespace engine
