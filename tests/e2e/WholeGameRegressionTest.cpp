// The whole-game regression: every run of every level with a walkthrough, one after the other in
// one session, in a shuffled (seeded) order; each run's final state (FinalState: what the level
// leaves on screen) is hashed and compared with tests/golden/final-states.txt. A changed hash
// fails naming the level and the run. The golden file changes on purpose only:
// scripts/update-golden rewrites it (MAKEOVER_UPDATE_GOLDEN=1), and the diff goes into review.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "game/autoplay/FinalState.h"
#include "tests/e2e/GameBoot.h"
#include "tests/support/LobbyScroll.h"
#include "tests/support/SourceTree.h"

namespace {

class WholeGame : public e2e::GameBootTest {};

const char* const kGolden = "tests/golden/final-states.txt";

// "LEVEL:RUN HASH" per line; '#' starts a comment.
std::map<std::string, std::string> ReadGolden(const std::string& path) {
    std::map<std::string, std::string> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        std::string key, hash;
        if (ss >> key >> hash) out[key] = hash;
    }
    return out;
}

TEST_F(WholeGame, EveryRunOfEveryLevelEndsAsTheGoldenFileSays) {
    const auto wall0 = std::chrono::steady_clock::now();
    struct Play {
        autoplay::Walkthrough walkthrough;
        std::size_t run;
    };
    std::vector<Play> plays;
    for (const std::string& level : autoplay::Autoplay::LevelsWithWalkthroughs()) {
        autoplay::Walkthrough w = LoadWalkthrough(level);
        for (std::size_t r = 0; r < w.runs.size(); ++r) plays.push_back({w, r});
    }
    ASSERT_FALSE(plays.empty());
    const char* seedText = std::getenv("MAKEOVER_REGRESSION_SEED");
    std::mt19937 rng(seedText && *seedText ? static_cast<std::uint32_t>(std::strtoul(seedText, nullptr, 10))
                                           : 1u);
    std::shuffle(plays.begin(), plays.end(), rng);

    std::map<std::string, std::string> hashes;
    for (const Play& p : plays) {
        const autoplay::WalkRun& run = p.walkthrough.runs[p.run];
        const std::string key = p.walkthrough.level + ":" + run.name;
        SCOPED_TRACE(key);
        // The list keeps its scroll from the run before; a player scrolls to the tile first.
        support::ScrollLobbyToShow(p.walkthrough.level, [] {
            engine::World::Get().Frame(autoplay::WalkthroughPlayer::kStep);
            return true;
        });
        autoplay::WalkthroughPlayer player(p.walkthrough, run);
        player.Play();
        EXPECT_TRUE(player.passed()) << player.error();
        hashes[key] = autoplay::FinalState::HashHex(autoplay::WalkthroughPlayer::LevelRoot());
        ASSERT_TRUE(autoplay::Autoplay::BackToLobby()) << "cannot get back to the lobby";
    }

    const std::string golden = support::SourcePath(kGolden);
    if (const char* update = std::getenv("MAKEOVER_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream out(golden, std::ios::trunc);
        out << "# Final-state hashes of every walkthrough run (tests/e2e/WholeGameRegressionTest.cpp).\n"
               "# Written by scripts/update-golden only; a change here is a change of what a level ends "
               "with.\n";
        for (const auto& [key, hash] : hashes) out << key << " " << hash << "\n";
        std::printf("whole-game regression: wrote %zu hashes to %s\n", hashes.size(), golden.c_str());
    } else {
        const std::map<std::string, std::string> expected = ReadGolden(golden);
        for (const auto& [key, hash] : hashes) {
            auto it = expected.find(key);
            if (it == expected.end())
                ADD_FAILURE() << key << ": no golden hash (a new run? scripts/update-golden adds it)";
            else
                EXPECT_EQ(hash, it->second)
                    << key << ": the final state changed (scripts/update-golden if on purpose)";
        }
        for (const auto& [key, hash] : expected)
            if (!hashes.count(key))
                ADD_FAILURE() << key << ": in the golden file, but no walkthrough has this run";
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    std::printf("whole-game regression: %zu runs in one session, wall %.1f s\n", plays.size(), wall);
}

}  // namespace
