// Start-up: a fresh process booting the game headless to its lobby (what `makeover --headless`
// does before its first playable frame), timed from spawn to the moment the lobby shows, so the
// dynamic loader, the catalogue load, the first scenes and the loading screen's frames all count;
// the same process to its exit (its saved data closed and on the disk); and, in process, the
// catalogue load alone. Target: a cold start to the lobby under 40 ms.
//
// The child is this program again with --boot-to-lobby <data folder> [<fd>]; it writes one byte to
// the descriptor once the lobby shows, then quits as the app does, and exits 0.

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

int BootToLobbyChild(const char* dataDir, int shownFd) {
    const bool lobby = bench::BootToLobby(dataDir);
    if (lobby && shownFd >= 0) {
        const char shown = 'L';
        if (write(shownFd, &shown, 1) != 1) return 1;
        close(shownFd);
    }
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

// Each run starts on a fresh data folder, as a first launch does. `toExit` false: timed until the
// child says the lobby shows (what the player waits for); true: until the child has exited.
void ColdStart(benchmark::State& state, bool toExit) {
    const fs::path scratch = ScratchFolder(toExit ? "exit" : "cold");
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string data = (scratch / std::to_string(run++)).string();
        int shown[2];
        if (pipe(shown) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        char self[] = "/proc/self/exe";
        char flag[] = "--boot-to-lobby";
        std::string dataArg = data;
        std::string fdArg = std::to_string(shown[1]);
        char* argv[] = {self, flag, dataArg.data(), fdArg.data(), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addclose(&files, shown[0]);
        state.ResumeTiming();
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, self, &files, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&files);
        close(shown[1]);
        if (rc != 0) {
            close(shown[0]);
            state.SkipWithError("the boot process could not be started");
            break;
        }
        char byte = 0;
        const bool lobby = read(shown[0], &byte, 1) == 1;
        if (!toExit) state.PauseTiming();
        close(shown[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!toExit) state.ResumeTiming();
        if (!lobby || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the boot process did not reach the lobby");
            break;
        }
    }
    fs::remove_all(scratch);
}
void BM_ColdStartToLobby(benchmark::State& state) {
    ColdStart(state, false);
}
void BM_ColdStartToExit(benchmark::State& state) {
    ColdStart(state, true);
}
BENCHMARK(BM_ColdStartToLobby)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ColdStartToExit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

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
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--boot-to-lobby") == 0)
        return BootToLobbyChild(argv[2], argc == 4 ? std::atoi(argv[3]) : -1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
