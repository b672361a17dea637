// The frames a player feels: every run of every level's walkthrough played headless on the real
// game (booted once to the lobby, as `makeover --headless --autoplay` does), each World frame
// timed (wall and the main thread's CPU time) and, where the kernel lets a process count its own
// instructions, counted. Each run's slowest frame is printed as it ends; per level the counters
// give the mean and the slowest frame and the SVG raster cache's size once the level is left
// (targets: no frame over 8 ms of the game's own work, a mean frame of at most 25k instructions;
// callgrind's World::Frame inclusive cost is the reference for the count). On a busy machine the
// CPU column is the game's own work; the wall column adds whatever else the machine ran.
//
//   bench_walkthroughs                                  every level
//   bench_walkthroughs --benchmark_filter=Red           one level
//
// Under callgrind each level's runs are dumped on their own ("walkthrough <Level>"), so the
// instructions per frame are World::Frame's inclusive cost in that dump over its frames counter:
//   valgrind --tool=callgrind --callgrind-out-file=/tmp/cg.out bench_walkthroughs --benchmark_filter=Red
//   callgrind_annotate --inclusive=yes /tmp/cg.out.2 | grep 'World::Frame('
// scripts/frame-instructions does both and prints every level's instructions per frame.

#include <benchmark/benchmark.h>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(what)
#define RUNNING_ON_VALGRIND 0
#endif

#include "bench/BenchBoot.h"
#include "engine/core/World.h"
#include "engine/render/ImageCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/Walkthrough.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The main thread's own CPU time, in ms: a frame's work without the time the machine gave to
// other processes (on a loaded machine a frame's wall time can be 100x its work).
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// This process's user-space instruction count (perf_event_open); unavailable when the kernel
// forbids it, and the counters then read 0.
class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        _fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        if (_fd >= 0) ioctl(_fd, PERF_EVENT_IOC_ENABLE, 0);
    }
    ~InstructionCounter() {
        if (_fd >= 0) close(_fd);
    }
    bool Ok() const { return _fd >= 0; }
    std::uint64_t Read() const {
        std::uint64_t n = 0;
        if (_fd < 0 || read(_fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 0;
        return n;
    }

private:
    int _fd = -1;
};

struct FrameStats {
    bool recording = false;
    Clock::time_point start;
    double startCpuMs = 0;
    double drawMs = 0, drawCpuMs = 0;  // this frame's software drawing, not the game's own work
    std::uint64_t drawInstructions = 0;
    std::uint64_t startInstructions = 0;
    std::int64_t frames = 0;
    double totalMs = 0, slowestMs = 0, totalCpuMs = 0, slowestCpuMs = 0;
    std::uint64_t totalInstructions = 0, mostInstructions = 0;
    void Clear() { *this = FrameStats{}; }
};

InstructionCounter& Counter() {
    static InstructionCounter c;
    return c;
}
FrameStats& Stats() {
    static FrameStats s;
    return s;
}

// First and last of every frame.
engine::FrameHookRegistrar frameBegins(engine::Phase::FrameStart, INT_MIN, "bench: frame begins", [] {
    FrameStats& s = Stats();
    if (!s.recording) return;
    s.startInstructions = Counter().Read();
    s.drawMs = s.drawCpuMs = 0;
    s.drawInstructions = 0;
    s.start = Clock::now();
    s.startCpuMs = ThreadCpuMs();
});
// Every 30th frame is drawn at the window's size, as a player would see it, so the picture cache
// fills as in the window; its time is left out of the frame's (and under callgrind it is not drawn).
constexpr int kDrawEvery = 30;
engine::FrameHookRegistrar frameDrawn(engine::Phase::Render, INT_MAX - 1, "bench: frame drawn", [] {
    FrameStats& s = Stats();
    if (!s.recording || (s.frames + 1) % kDrawEvery != 0) return;
    // Under callgrind the count is World::Frame's inclusive cost, which would take this drawing in.
    if (RUNNING_ON_VALGRIND) return;
    static engine::render::SoftwareRenderer target(540, 960);
    const std::uint64_t n0 = Counter().Read();
    const auto t0 = Clock::now();
    const double cpu0 = ThreadCpuMs();
    engine::render::RenderFrame(target);
    s.drawMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    s.drawCpuMs = ThreadCpuMs() - cpu0;
    s.drawInstructions = Counter().Read() - n0;
});
engine::FrameHookRegistrar frameEnds(engine::Phase::Render, INT_MAX, "bench: frame ends", [] {
    FrameStats& s = Stats();
    if (!s.recording) return;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - s.start).count() - s.drawMs;
    const double cpuMs = ThreadCpuMs() - s.startCpuMs - s.drawCpuMs;
    const std::uint64_t n = Counter().Read() - s.startInstructions - s.drawInstructions;
    ++s.frames;
    s.totalMs += ms;
    s.slowestMs = std::max(s.slowestMs, ms);
    s.totalCpuMs += cpuMs;
    s.slowestCpuMs = std::max(s.slowestCpuMs, cpuMs);
    s.totalInstructions += n;
    s.mostInstructions = std::max(s.mostInstructions, n);
});

// The names of a level's runs, in the file's order.
std::vector<std::string> RunNames(const std::string& level) {
    std::vector<std::string> names;
    std::string error;
    if (auto w = autoplay::Walkthrough::Load(autoplay::Walkthrough::PathFor(level), error))
        for (const autoplay::WalkRun& run : w->runs) names.push_back(run.name);
    return names;
}

void BM_Walkthrough(benchmark::State& state, const std::string& level) {
    const std::vector<std::string> runs = RunNames(level);
    FrameStats all;
    for (auto _ : state) {
        all.Clear();
        CALLGRIND_ZERO_STATS;
        // Each run on its own, so the slowest frame of every run is printed.
        for (const std::string& run : runs) {
            Stats().Clear();
            Stats().recording = true;
            std::ostringstream out;
            const int rc = autoplay::Autoplay::Run({level + ":" + run}, out);
            Stats().recording = false;
            if (rc != 0) {
                state.SkipWithError(("walkthrough failed: " + out.str()).c_str());
                return;
            }
            const FrameStats& s = Stats();
            const double n = s.frames ? static_cast<double>(s.frames) : 1.0;
            std::printf(
                "  %-12s %-28s %6lld frames, slowest %7.3f ms (cpu %7.3f ms), mean %7.1f us (cpu %7.1f us)\n",
                level.c_str(), run.c_str(), static_cast<long long>(s.frames), s.slowestMs, s.slowestCpuMs,
                s.totalMs * 1000 / n, s.totalCpuMs * 1000 / n);
            all.frames += s.frames;
            all.totalMs += s.totalMs;
            all.slowestMs = std::max(all.slowestMs, s.slowestMs);
            all.totalCpuMs += s.totalCpuMs;
            all.slowestCpuMs = std::max(all.slowestCpuMs, s.slowestCpuMs);
            all.totalInstructions += s.totalInstructions;
            all.mostInstructions = std::max(all.mostInstructions, s.mostInstructions);
        }
        CALLGRIND_DUMP_STATS_AT(("walkthrough " + level).c_str());
    }
    const FrameStats& s = all;
    const double frames = static_cast<double>(std::max<std::int64_t>(s.frames, 1));
    state.counters["frames"] = static_cast<double>(s.frames);
    state.counters["mean_us"] = s.totalMs * 1000 / frames;
    state.counters["slowest_ms"] = s.slowestMs;
    state.counters["slowest_cpu_ms"] = s.slowestCpuMs;
    if (Counter().Ok()) {
        state.counters["instr/frame"] = static_cast<double>(s.totalInstructions) / frames;
        state.counters["max_instr"] = static_cast<double>(s.mostInstructions);
    }
    // The rasterised SVG pictures held once the level is left (the cache keeps a scene's own).
    state.counters["svg_MiB"] = static_cast<double>(engine::render::ImageCache::SvgBytes()) / (1 << 20);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const fs::path data = fs::temp_directory_path() / ("bench-walkthroughs-" + std::to_string(::getpid()));
    fs::remove_all(data);
    if (!bench::BootToLobby(data.string())) {
        std::fprintf(stderr, "bench_walkthroughs: the game did not boot to its lobby\n");
        return 1;
    }
    for (const std::string& level : autoplay::Autoplay::LevelsWithWalkthroughs())
        benchmark::RegisterBenchmark(("BM_Walkthrough/" + level).c_str(), BM_Walkthrough, level)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::Shutdown();
    fs::remove_all(data);
    return 0;
}
