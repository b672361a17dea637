// The window's first frame: a fresh `makeover` process in a window (on the display in DISPLAY,
// e.g. an Xvfb server), timed from its start to its "First frame presented" line, so the dynamic
// loader, the boot and the audio device (whatever SDL_AUDIODRIVER gives) all count. Target: under
// 150 ms. Skipped without a display.
//
//   Xvfb :38 -screen 0 1080x1920x24 & DISPLAY=:38 bench_window
//   DISPLAY=:38 SDL_AUDIODRIVER=nosuchdriver bench_window     (an audio device that fails)

#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The makeover binary next to this one's folder (build/<preset>/app/makeover).
std::string MakeoverPath() {
    std::error_code ec;
    return (fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "app" / "makeover").string();
}

void BM_WindowFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY (start an Xvfb server)");
        return;
    }
    const std::string bin = MakeoverPath();
    const fs::path data = fs::temp_directory_path() / ("bench-window-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data);
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&files, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&files, out[0]);
        std::string dataArg = data.string();
        std::string binArg = bin;
        char frames[] = "--frames", count[] = "600", dir[] = "--data-dir";
        char* argv[] = {binArg.data(), frames, count, dir, dataArg.data(), nullptr};
        state.ResumeTiming();
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, bin.c_str(), &files, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&files);
        close(out[1]);
        bool presented = false;
        if (rc == 0) {
            FILE* in = fdopen(out[0], "r");
            char line[1024];
            while (!presented && in && std::fgets(line, sizeof line, in))
                presented = std::string(line).find("First frame presented") != std::string::npos;
            state.PauseTiming();
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
            if (in) fclose(in);
        } else {
            close(out[0]);
            state.PauseTiming();
        }
        state.ResumeTiming();
        if (!presented) {
            state.SkipWithError("makeover showed no window frame");
            break;
        }
    }
    fs::remove_all(data);
}
BENCHMARK(BM_WindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
