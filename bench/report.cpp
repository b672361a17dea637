// The performance report: the ratios the project tracks, side by side in one run.
//
//   heaviest level / UFO      a level's frame while its first walkthrough run plays (the mean
//                             update plus the mean software draw at 540 x 960, sampled every 30th
//                             frame), the heaviest level's against UFO's (measured here)
//   engine / tweeny tweens    updating 10k float tweens, our tween engine against the peer library
//                             (bench_tweens)
//   200 skeleton views        posing and drawing 200 rigs, against the 16.7 ms frame (bench_skeleton)
//   template instantiation    the big bench template, against the 16.7 ms frame (bench_templates)
//   cold start to the lobby   boot to the lobby showing, wall time and frames (measured here)
//
// The other bench programs are run from this program's folder with JSON output; a missing one is
// reported as such. Headless, fixed 1/60 s steps; wall times are this machine's.

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/Walkthrough.h"
#include "game/autoplay/WalkthroughPlayer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

double Ms(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// real_time (in ms) of each benchmark a sibling bench program ran, by name.
std::map<std::string, double> RunBench(const std::string& program, const std::string& filter) {
    std::map<std::string, double> out;
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path() / program;
    std::error_code ec;
    if (!fs::exists(bin, ec)) return out;
    const std::string cmd =
        "'" + bin.string() + "' --benchmark_format=json --benchmark_filter='" + filter + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::string text;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe.get())) text.append(buf.data(), n);
    nlohmann::json j;
    std::string error;
    if (!engine::ParseJson(text, j, error) || !j.contains("benchmarks")) return out;
    for (const auto& b : j["benchmarks"]) {
        if (!b.contains("name") || !b.contains("real_time") || !b.contains("time_unit")) continue;
        if (b.value("run_type", "iteration") != "iteration") continue;
        const std::string unit = b["time_unit"].get<std::string>();
        const double scale = unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1.0;
        out[b["name"].get<std::string>()] = b["real_time"].get<double>() * scale;
    }
    return out;
}

void Row(const char* what, const std::string& value, const std::string& detail) {
    std::printf("  %-32s %10s   %s\n", what, value.c_str(), detail.c_str());
}

std::string Ratio(double a, double b) {
    if (!(a > 0) || !(b > 0)) return "n/a";
    char s[32];
    std::snprintf(s, sizeof s, "%.2fx", a / b);
    return s;
}

std::string Format(const char* f, double v) {
    char s[64];
    std::snprintf(s, sizeof s, f, v);
    return s;
}

}  // namespace

int main() {
    engine::Log::SetConsole(false);
    std::printf("performance report (headless, this machine)\n");

    // Cold start: the first scene to the lobby.
    const auto boot = Clock::now();
    engine::World::Get().LoadSceneAsync("Init");
    int bootFrames = 0;
    while (!autoplay::Autoplay::LobbyShowing() && bootFrames < 60 * 60) {
        engine::World::Get().Frame(autoplay::WalkthroughPlayer::kStep);
        ++bootFrames;
    }
    const double bootMs = Ms(boot);
    if (!autoplay::Autoplay::LobbyShowing()) {
        std::printf("report: the lobby did not show\n");
        return 1;
    }

    // Every level's frame cost over its first walkthrough run.
    std::string heaviest;
    double heaviestMs = 0, ufoMs = 0;
    for (const std::string& level : autoplay::Autoplay::LevelsWithWalkthroughs()) {
        std::string error;
        auto w = autoplay::Walkthrough::Load(autoplay::Walkthrough::PathFor(level), error);
        if (!w || w->runs.empty()) continue;
        // Updates timed every frame, drawing (software, 540 x 960) on every 30th.
        autoplay::WalkthroughPlayer player(*w, w->runs.front());
        double updateMs = 0, drawMs = 0;
        int frames = 0, draws = 0;
        engine::render::SoftwareRenderer target(540, 960);
        for (bool more = true; more;) {
            const auto t0 = Clock::now();
            more = player.Frame();
            updateMs += Ms(t0);
            if (++frames % 30 == 0) {
                const auto t1 = Clock::now();
                engine::render::RenderFrame(target);
                drawMs += Ms(t1);
                ++draws;
            }
        }
        const double perFrame = updateMs / frames + (draws ? drawMs / draws : 0);
        if (perFrame > heaviestMs) heaviestMs = perFrame, heaviest = level;
        if (level == "UFO") ufoMs = perFrame;
        autoplay::Autoplay::BackToLobby();
    }

    const auto tweens = RunBench("bench_tweens", "UpdateFloatTweens");
    const auto skeleton = RunBench("bench_skeleton", "PoseAndDrawList200Rigs");
    const auto templates = RunBench("bench_templates", "InstantiateTemplate");
    auto find = [](const std::map<std::string, double>& m, const std::string& prefix) {
        for (const auto& [name, ms] : m)
            if (name.rfind(prefix, 0) == 0) return ms;
        return 0.0;
    };
    const double engineTween = find(tweens, "BM_Engine_UpdateFloatTweens");
    const double tweenyTween = find(tweens, "BM_Tweeny_UpdateFloatTweens");
    const double pose200 = find(skeleton, "BM_PoseAndDrawList200Rigs");
    const double instantiate = find(templates, "BM_InstantiateTemplate");

    std::printf("  %-32s %10s   %s\n", "ratio", "value", "measured");
    Row("heaviest level / UFO", Ratio(heaviestMs, ufoMs),
        heaviest + Format(" %.3f ms", heaviestMs) + " / UFO" + Format(" %.3f ms per frame", ufoMs));
    Row("engine / tweeny tweens", Ratio(engineTween, tweenyTween),
        Format("%.3f ms", engineTween) + " / " + Format("%.3f ms per update", tweenyTween));
    Row("200 skeleton views / frame", Ratio(pose200, kFrameMs), Format("%.3f ms pose and draw", pose200));
    Row("template instantiation / frame", Ratio(instantiate, kFrameMs), Format("%.3f ms", instantiate));
    Row("cold start to the lobby", Format("%.0f ms", bootMs), std::to_string(bootFrames) + " frames");
    engine::World::Get().Reset();
    return 0;
}
