// The game window sounds: makeover in a window on a private X display, with SDL's disk audio
// driver writing the mixed output to a file. The lobby's music must reach that file; with the
// music and sound switched off the file stays silent. Skipped when Xvfb is not installed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataSaveUser.h"
#include "tests/app/ProcessRun.h"
#include "tests/support/Xvfb.h"

namespace fs = std::filesystem;

namespace {

// The lobby shows about 11 s after boot; its music then plays for a while.
constexpr int kFrames = 840;

struct Output {
    std::size_t bytes = 0;
    std::size_t nonSilentSamples = 0;  // 16-bit samples that are not zero
};

Output ReadRaw(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Output out;
    out.bytes = data.size();
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(data[i]) |
                                                      (static_cast<std::uint8_t>(data[i + 1]) << 8));
        if (sample != 0) ++out.nonSilentSamples;
    }
    return out;
}

TEST(WindowSoundProcessTest, TheLobbyMusicReachesTheAudioDevice) {
    const std::string xvfb = support::FindXvfb();
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
    support::XvfbServer server(xvfb);
    ASSERT_TRUE(server.running()) << "Xvfb did not start";
    engine::Log::SetConsole(false);

    const fs::path root = fs::temp_directory_path() / ("makeover-sound-" + std::to_string(::getpid()));
    fs::remove_all(root);
    struct Case {
        const char* name;
        bool switchesOn;
        fs::path raw;
        std::future<apptest::ProcessResult> run;
    };
    std::vector<Case> cases;
    cases.push_back({"music and sound on", true, {}, {}});
    cases.push_back({"music and sound off", false, {}, {}});
    // Both sessions play side by side (each plays its frames in real time): the data is
    // prepared first, then the two processes run at once.
    for (Case& c : cases) {
        const fs::path dir = root / (c.switchesOn ? "on" : "off");
        fs::create_directories(dir);
        if (!c.switchesOn) {
            engine::World::Get().Reset();
            ASSERT_TRUE(engine::Prefs::Open(dir));
            DataSaveUser user;
            user.startTimeString = "earlier";
            user.isVibrationOn = true;
            DataManager::SaveData("DataUser", user);
            ASSERT_TRUE(engine::Prefs::Close());
            engine::World::Get().Reset();
        }
        c.raw = dir / "audio.raw";
        // In the window the boot ad waits for its close button; without one the lobby opens at once.
        const fs::path noBootAd = dir / "no-boot-ad.json";
        {
            std::ofstream f(noBootAd);
            f << R"({"admob": {"splash_interstitial": {"fill": [false]}, "app_open": {"fill": [false]}}})";
        }
        const std::string args = "--frames " + std::to_string(kFrames) + " --data-dir '" + dir.string() +
                                 "' --ads '" + noBootAd.string() + "'";
        const std::string env =
            "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + c.raw.string() + "' DISPLAY=" + server.display();
        c.run = std::async(std::launch::async, [args, env] { return apptest::RunMakeover(args, env); });
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::ProcessResult r = c.run.get();
        ASSERT_EQ(r.exitCode, 0) << r.output;
        if (r.output.find("Window ") == std::string::npos) GTEST_SKIP() << "no SDL window: " << r.output;
        ASSERT_NE(r.output.find("Audio: sdl2_mixer back end"), std::string::npos) << r.output;
        Output out = ReadRaw(c.raw);
        EXPECT_GT(out.bytes, 44100u) << "the device was fed for the whole run";
        if (c.switchesOn)
            EXPECT_GT(out.nonSilentSamples, 10000u) << "the music is heard";
        else
            EXPECT_EQ(out.nonSilentSamples, 0u) << "switched off, nothing sounds";
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
