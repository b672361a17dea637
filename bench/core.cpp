// Frame-loop costs: Update dispatch over many components, pending owner-bound waits, and the
// start/resume/finish cost of a coroutine. Heap allocations are counted with a replaced
// operator new so steady-state frames can be checked for zero allocations.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"

namespace {
// Running total for the whole process, never reset: the benchmarks read it before and after their
// loops and use only the difference. Relaxed order is enough because no other data is published
// through it.
std::atomic<std::size_t> g_allocs{0};
}

// Replacement operators must sit at global scope, hence the break between the unnamed namespaces.
// A request for 0 bytes becomes 1, since malloc(0) may return null, which would be taken here for
// running out of memory.
void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Both delete forms must end in free, because the memory came from malloc above.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

struct Trivial : Component {
    int counter = 0;
    void Update() override { ++counter; }
};

struct Owner : Component {};

void BM_UpdateDispatch10k(benchmark::State& state) {
    World::Get().Reset();
    Scene* s = World::Get().CreateScene("Bench");
    Node* root = s->CreateRoot("Root");
    // 100 groups of 100 children give 10,000 components.
    for (int i = 0; i < 100; ++i) {
        Node* group = root->CreateChild("G");
        for (int j = 0; j < 100; ++j) group->CreateChild("N")->AddComponent<Trivial>();
    }
    // Two untimed frames absorb first-frame work before the baseline count is read.
    World::Get().Frame(1.0 / 60);
    World::Get().Frame(1.0 / 60);
    std::size_t before = g_allocs.load();
    for (auto _ : state) World::Get().Frame(1.0 / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations());
    World::Get().Reset();
}
BENCHMARK(BM_UpdateDispatch10k)->Unit(benchmark::kMicrosecond);

// 1e9 is far beyond the time the simulated frames add up to, so the waits stay pending throughout
// the measurement.
Task LongWait(const Object* o) {
    co_await Wait(o, 1e9);
}

void BM_PendingWaits10k(benchmark::State& state) {
    World::Get().Reset();
    Scene* s = World::Get().CreateScene("Bench");
    Owner* owner = s->CreateRoot("Owner")->AddComponent<Owner>();
    for (int i = 0; i < 10000; ++i) StartTask(owner, LongWait(owner));
    World::Get().Frame(1.0 / 60);
    World::Get().Frame(1.0 / 60);
    std::size_t before = g_allocs.load();
    for (auto _ : state) World::Get().Frame(1.0 / 60);
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations());
    World::Get().Reset();
}
BENCHMARK(BM_PendingWaits10k)->Unit(benchmark::kMicrosecond);

Task OneFrame(const Object* o) {
    co_await NextFrame(o);
}

// Start 1,000 coroutines, resume them once (one frame), finish them; reported per coroutine.
void BM_CoroutineStartResumeFinish(benchmark::State& state) {
    World::Get().Reset();
    Scene* s = World::Get().CreateScene("Bench");
    Owner* owner = s->CreateRoot("Owner")->AddComponent<Owner>();
    World::Get().Frame(1.0 / 60);
    for (auto _ : state) {
        // Each iteration also runs the frame that resumes its 1,000 tasks, so they don't pile up
        // across iterations, and the cost of Frame itself is part of the result.
        for (int i = 0; i < 1000; ++i) StartTask(owner, OneFrame(owner));
        World::Get().Frame(1.0 / 60);
    }
    // Counts coroutines rather than iterations, so the rate reads as coroutines per second.
    state.SetItemsProcessed(state.iterations() * 1000);
    World::Get().Reset();
}
BENCHMARK(BM_CoroutineStartResumeFinish)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Log::SetConsole(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
