// Tween manager throughput: 64,000 float tweens created and advanced by one frame, against the
// same workload on tweeny (Debian libtweeny-dev, header-only) in this binary. Heap allocations
// are counted with a replaced global operator new; "allocs_per_update" must stay 0.
//
//     build-<name>/bench/bench_tweens --benchmark_min_time=1

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <tweeny/tweeny.h>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

// ---- allocation counting ---------------------------------------------------------------------
// The replaced operators pair malloc with free; GCC cannot see that through inlined new-expressions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Measures creating and advancing 64,000 float tweens, first with the engine's manager and then
// with tweeny. The replaced global allocation operators raise one shared counter; a benchmark
// takes its difference across the measured work, and Report turns that into a figure per
// iteration. The engine cases begin and end with a world reset, and their update cases advance
// once before sampling the counter, so that first-time work is left out. The creation cases empty
// their tweens between batches with the timer paused.
long gAllocations = 0;
}  // namespace

// A request for 0 bytes is raised to 1, because malloc(0) may return null while operator new has
// to return a non-null pointer or throw.
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Goes to malloc directly and not through the scalar form, so an array allocation is counted once.
void* operator new[](std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms ignore the size, since free needs just the pointer.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;
using tween_detail::Manager;

constexpr int kTweens = 64000;
constexpr float kLong = 1.0e6f;  // long enough never to finish during a run
constexpr double kFrame = 1.0 / 60.0;

void Fresh() {
    World::Get().Reset();
}

// The fastest repetition: on a shared machine the least disturbed run.
double Min(const std::vector<double>& v) {
    // Needs a non-empty v, since min_element returns end() for an empty range and that must not be
    // dereferenced. The library passes one value per repetition.
    return *std::min_element(v.begin(), v.end());
}

// Call it after the loop, when iterations() holds the final count. For example, 128,000
// allocations over 2 iterations are reported as 64,000, with 128,000 items processed.
void Report(benchmark::State& state, long allocations, const char* name) {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kTweens);
}

// ---- our manager ---------------------------------------------------------------------------------
void BM_Engine_CreateFloatTweens(benchmark::State& state) {
    Fresh();
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) Tween::To(&values[i], 1.0f, kLong);  // warm the pool
    Tween::KillAll();
    long allocations = 0;
    for (auto _ : state) {
        // Sampled around the creation loop alone: PauseTiming stops the clock but not
        // gAllocations, so anything KillAll allocates would otherwise be counted.
        long before = gAllocations;
        for (int i = 0; i < kTweens; ++i) Tween::To(&values[i], 1.0f, kLong);
        allocations += gAllocations - before;
        state.PauseTiming();
        // Without this, each batch would be added on top of the 64,000 live tweens of the one
        // before.
        Tween::KillAll();
        state.ResumeTiming();
    }
    Report(state, allocations, "allocs_per_batch");
    Fresh();
}
BENCHMARK(BM_Engine_CreateFloatTweens)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

void BM_Engine_UpdateFloatTweens(benchmark::State& state) {
    Fresh();
    std::vector<float> values(kTweens);
    // End values differ per tween, from 0 for the first to 63,999 for the last. The tweens keep
    // pointers into values, so the vector must not be resized while they live.
    for (int i = 0; i < kTweens; ++i) Tween::To(&values[i], static_cast<float>(i), kLong);  // default OutQuad
    auto& m = Manager::Get();
    m.Update(kFrame, kFrame);  // first advance: start values captured
    // Sampled after the first advance, so what capturing the start values allocates is not charged
    // to the steady state.
    long before = gAllocations;
    for (auto _ : state) {
        m.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    Report(state, gAllocations - before, "allocs_per_update");
    // Runs while values still exists, because the tweens point into it.
    Fresh();
}
BENCHMARK(BM_Engine_UpdateFloatTweens)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

// Getter / setter tweens (small-buffer callables, no std::function).
void BM_Engine_UpdateAccessorTweens(benchmark::State& state) {
    Fresh();
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        // Both lambdas copy this one pointer, so they stay small and do not depend on the loop
        // variable.
        float* p = &values[i];
        Tween::To([p] { return *p; }, [p](float v) { *p = v; }, 1.0f, kLong);
    }
    auto& m = Manager::Get();
    m.Update(kFrame, kFrame);
    long before = gAllocations;
    for (auto _ : state) {
        m.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    Report(state, gAllocations - before, "allocs_per_update");
    Fresh();
}
BENCHMARK(BM_Engine_UpdateAccessorTweens)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

// Anchored-position X tweens on 64,000 rect transforms (targets checked every advance).
void BM_Engine_UpdateAnchorPosXTweens(benchmark::State& state) {
    Fresh();
    Scene* scene = World::Get().CreateScene("Bench");
    std::vector<Node*> nodes;
    nodes.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) nodes.push_back(scene->CreateRoot("N"));
    // The ease and the id are set before the first update, so the measured advances run with a
    // curve other than the default.
    for (Node* n : nodes) Tween::AnchorPosX(n, 500, kLong).SetEase(Ease::InBack).SetId("GAMEPLAY");
    auto& m = Manager::Get();
    m.Update(kFrame, kFrame);
    long before = gAllocations;
    for (auto _ : state) m.Update(kFrame, kFrame);
    Report(state, gAllocations - before, "allocs_per_update");
    Fresh();
}
BENCHMARK(BM_Engine_UpdateAnchorPosXTweens)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

// ---- tweeny ----------------------------------------------------------------------------------------
// Durations in milliseconds, stepped by 16 ms per frame; the value is written out as ours is.
constexpr unsigned kTweenyLong = 1000000000u;

void BM_Tweeny_CreateFloatTweens(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    // Reserving keeps the vector's own growth out of the allocation count, and clear() below keeps
    // the capacity for the next batch.
    tweens.reserve(kTweens);
    long allocations = 0;
    for (auto _ : state) {
        long before = gAllocations;
        for (int i = 0; i < kTweens; ++i)
            tweens.push_back(
                tweeny::from(0.0f).to(1.0f).during(kTweenyLong).via(tweeny::easing::quadraticOut));
        allocations += gAllocations - before;
        state.PauseTiming();
        tweens.clear();
        state.ResumeTiming();
    }
    Report(state, allocations, "allocs_per_batch");
}
BENCHMARK(BM_Tweeny_CreateFloatTweens)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// No warm-up step comes before the count, as from(0.0f) states the start value explicitly and
// nothing has to be captured on the first advance.
void BM_Tweeny_UpdateFloatTweens(benchmark::State& state) {
    std::vector<float> values(kTweens);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(tweeny::from(0.0f)
                             .to(static_cast<float>(i))
                             .during(kTweenyLong)
                             .via(tweeny::easing::quadraticOut));
    long before = gAllocations;
    for (auto _ : state) {
        // The step has to stay an integer: tweeny reads it as milliseconds, but takes a float as a
        // fraction of the duration. The duration of 1,000,000,000 ms equals the 1,000,000 s of
        // kLong, so these tweens do not finish either.
        for (int i = 0; i < kTweens; ++i) values[i] = tweens[i].step(16);
        benchmark::DoNotOptimize(values.data());
    }
    Report(state, gAllocations - before, "allocs_per_update");
}
BENCHMARK(BM_Tweeny_UpdateFloatTweens)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Min);

}  // namespace

BENCHMARK_MAIN();
