// Scratch-card cost: one brush stamp on a 512 x 512 card (128 x 128 cells of 4 units, brush
// radius 40) against a full recount of the grid. The stamp is what every frame of scratching
// pays per brush position; the recount is what a scan-per-frame design would pay instead.
// BM_StampVsRecount times both in one run and reports their ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "engine/fx/scratch/CoverageGrid.h"

using namespace engine;

namespace {

constexpr float kCard = 512, kCell = 4, kRadius = 40;

struct Card {
    CoverageGrid grid;
    ScratchBrush brush;
    std::vector<Vector2> points;
    Card() {
        grid.Build({-kCard / 2, -kCard / 2, kCard, kCard}, kCell);
        brush = ScratchBrush::Make(Affine2{}, kRadius);
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> d(-kCard / 2, kCard / 2);
        for (int i = 0; i < 4096; ++i) points.push_back({d(rng), d(rng)});
        grid.SetErasedPrefix(grid.Total() / 2);  // a half-scratched card
    }
};

void BM_Stamp(benchmark::State& state) {
    Card c;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.grid.Stamp(c.points[i++ & 4095], c.brush, (i & 1) != 0));
    }
}
BENCHMARK(BM_Stamp);

void BM_Recount(benchmark::State& state) {
    Card c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.grid.Recount());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Recount);

void BM_StampVsRecount(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Card c;
    constexpr int kBatch = 256;
    double stampNs = 0, recountNs = 0;
    std::int64_t batches = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int k = 0; k < kBatch; ++k)
            benchmark::DoNotOptimize(c.grid.Stamp(c.points[i++ & 4095], c.brush, (i & 1) != 0));
        auto t1 = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            benchmark::DoNotOptimize(c.grid.Recount());
            benchmark::ClobberMemory();
        }
        auto t2 = Clock::now();
        stampNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        recountNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        ++batches;
    }
    double n = static_cast<double>(batches) * kBatch;
    state.counters["stamp_ns"] = stampNs / n;
    state.counters["recount_ns"] = recountNs / n;
    state.counters["recount_per_stamp"] = recountNs / stampNs;
    state.counters["cells"] = c.grid.Total();
}
BENCHMARK(BM_StampVsRecount);

}  // namespace

BENCHMARK_MAIN();
