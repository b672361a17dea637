// Start-up: a fresh process booting the game headless to its lobby (what `makeover --headless`
// does before its first playable frame), timed from spawn to exit so the dynamic loader, the
// catalogue load, the first scenes and the loading screen's frames all count; and, in process,
// the catalogue load alone. Target: a cold start to the lobby under 40 ms.
//
// The child is this program again with --boot-to-lobby <data folder>; it exits 0 once the lobby
// shows.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/BenchBoot.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int BootToLobbyChild(const char* dataDir) {
    const bool lobby = bench::BootToLobby(dataDir);
    bench::Shutdown();
    return lobby ? 0 : 1;
}

fs::path ScratchFolder(const char* what) {
    fs::path dir =
        fs::temp_directory_path() / ("bench-startup-" + std::string(what) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Each run starts on a fresh data folder, as a first launch does.
void BM_ColdStartToLobby(benchmark::State& state) {
    const fs::path scratch = ScratchFolder("cold");
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string data = (scratch / std::to_string(run++)).string();
        char self[] = "/proc/self/exe";
        char flag[] = "--boot-to-lobby";
        std::string dataArg = data;
        char* argv[] = {self, flag, dataArg.data(), nullptr};
        state.ResumeTiming();
        pid_t pid = 0;
        if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("the boot process could not be started");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the boot process did not reach the lobby");
            break;
        }
    }
    fs::remove_all(scratch);
}
BENCHMARK(BM_ColdStartToLobby)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The catalogues (sprites, sounds, the skeleton list) from the shipped assets folder.
void BM_LoadCatalogues(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const std::string assets = engine::Assets::ResolveDir();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Assets::Load(assets));
    state.counters["sprites"] = static_cast<double>(engine::Assets::SpriteNames().size());
    state.counters["skeletons"] = static_cast<double>(engine::Assets::SkeletonNames().size());
}
BENCHMARK(BM_LoadCatalogues)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--boot-to-lobby") == 0) return BootToLobbyChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
