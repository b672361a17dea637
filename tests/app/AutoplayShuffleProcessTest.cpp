// `makeover --headless --autoplay --shuffle SEED`: every run of every level in one session, in an
// order drawn from the seed. Each run starts from the lobby the run before left (its scroll, the
// collapsible rectangle's overlay open or shut, a rate popup answered, levels unlocked on the way),
// so every order must reach every tile: with and without native-ad tiles in the grid, and with
// levels still locked (their tiles are unlocked through the rewarded offer first, wherever they
// are in the list).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataSaveUser.h"
#include "tests/app/ProcessRun.h"

namespace fs = std::filesystem;

namespace {

class AutoplayShuffleProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Log::SetConsole(false);
        root = fs::temp_directory_path() / ("makeover-shuffle-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        engine::World::Get().Reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The shipped ad scenario with the native-ad tiles switched off.
    fs::path ScenarioWithoutAdTiles() const {
        const char* assets = std::getenv("MAKEOVER_ASSETS");
        EXPECT_TRUE(assets && *assets) << "MAKEOVER_ASSETS names the shipped assets";
        std::ifstream in(fs::path(assets ? assets : "") / "ad-scenario.json");
        nlohmann::json scenario = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(scenario.is_discarded());
        scenario["remote_config"]["values"]["native_ads_on_off"] = 0;
        const fs::path out = root / "no-ad-tiles.json";
        std::ofstream(out) << scenario.dump(2);
        return out;
    }

    // A data folder whose player has every third level still locked (the first one among them).
    void LockEveryThirdLevel(const fs::path& dir) {
        apptest::ProcessResult first =
            apptest::RunMakeover("--headless --frames 60 --data-dir '" + dir.string() + "'");
        ASSERT_EQ(first.exitCode, 0) << first.output;
        ASSERT_TRUE(engine::Prefs::Open(dir));
        DataSaveUser user;
        std::string error;
        ASSERT_TRUE(DataManager::TryLoadData("DataUser", user, error)) << error;
        for (std::size_t i = 0; i < user.LevelProgress.size(); i += 3)
            user.LevelProgress[i].IsUnlocked = false;
        DataManager::SaveData("DataUser", user);
        ASSERT_TRUE(engine::Prefs::Close());
    }

    // Every run of the shipped walkthroughs (one file per level, each with its "runs").
    static std::size_t ShippedRuns() {
        const char* assets = std::getenv("MAKEOVER_ASSETS");
        std::size_t runs = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(assets ? assets : "") / "walkthroughs")) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            nlohmann::json w = nlohmann::json::parse(in, nullptr, false);
            if (!w.is_discarded() && w.contains("runs")) runs += w["runs"].size();
        }
        return runs;
    }

    fs::path root;
};

// One session: the seed of its order, the grid with or without native-ad tiles, levels locked or
// not. Each is a test of its own, so the long sessions run side by side.
struct ShuffleCase {
    std::uint32_t seed;
    bool adTiles;
    bool locked;
};

void PrintTo(const ShuffleCase& c, std::ostream* os) {
    *os << "seed " << c.seed << (c.adTiles ? ", ad tiles" : ", no ad tiles")
        << (c.locked ? ", locked levels" : "");
}

class AutoplayShuffleSessionTest : public AutoplayShuffleProcessTest,
                                   public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(AutoplayShuffleSessionTest, EveryRunOfEveryLevelPlaysInOneSessionInAnyOrder) {
    const ShuffleCase& c = GetParam();
    const fs::path noAdTiles = ScenarioWithoutAdTiles();
    const std::size_t shipped = ShippedRuns();
    ASSERT_GT(shipped, 0u);
    const fs::path dir = root / ("seed-" + std::to_string(c.seed));
    fs::create_directories(dir);
    if (c.locked) LockEveryThirdLevel(dir);
    std::string args =
        "--headless --autoplay --shuffle " + std::to_string(c.seed) + " --data-dir '" + dir.string() + "'";
    if (!c.adTiles) args += " --ads '" + noAdTiles.string() + "'";
    apptest::ProcessResult r = apptest::RunMakeover(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // One line per run of every shipped walkthrough, every one passed.
    std::istringstream lines(r.output);
    std::size_t runs = 0, passed = 0, announced = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("autoplay: ", 0) == 0 && line.find(" runs in the order of seed ") != std::string::npos)
            announced = std::stoul(line.substr(10));
        if (line.find(" game ") == std::string::npos || line.find(" frames ") == std::string::npos) continue;
        ++runs;
        if (line.find(" passed ") != std::string::npos) ++passed;
    }
    EXPECT_EQ(announced, shipped) << r.output;
    EXPECT_EQ(runs, announced) << r.output;
    EXPECT_EQ(passed, runs) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Sessions, AutoplayShuffleSessionTest,
                         ::testing::Values(ShuffleCase{1, true, false}, ShuffleCase{2, false, false},
                                           ShuffleCase{3, true, true}, ShuffleCase{4, false, true},
                                           ShuffleCase{5, true, false}, ShuffleCase{6, false, true}),
                         [](const ::testing::TestParamInfo<ShuffleCase>& info) {
                             return "Seed" + std::to_string(info.param.seed) +
                                    (info.param.adTiles ? "AdTiles" : "NoAdTiles") +
                                    (info.param.locked ? "Locked" : "");
                         });

}  // namespace
