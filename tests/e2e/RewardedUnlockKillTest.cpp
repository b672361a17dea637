// A level unlocked by a rewarded video: the reward reaches the tile a short wait after the video
// grants it. A game killed inside that wait (nothing saved afterwards: no pause, no quit) still
// finds the level unlocked at its next start.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataUser.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

UIScreenLevelSelection* Lobby() {
    return UIManager::Instance()->GetScreen<UIScreenLevelSelection>();
}

UILevelItem* Tile(const std::string& level) {
    for (const auto& ref : Lobby()->ListItemLevels())
        if (ref && ToString(ref->LevelKey()) == level) return ref.Get();
    return nullptr;
}

bool Unlocked(int levelIndex) {
    DataUser* user = DataManager::Instance()->GetData<DataUser>();
    for (const auto& p : user->DataSave().LevelProgress)
        if (p.LevelIndex == levelIndex) return p.IsUnlocked;
    return false;
}

// The rewarded video has granted its reward (the ad layer logged it).
bool RewardGranted() {
    for (const auto& record : platform::Sdk::StandIns().analytics.Records())
        for (const auto& parameter : record.parameters)
            if (const auto* text = std::get_if<std::string>(&parameter.value);
                text && *text == "RewardedVideoAdRewardedEvent")
                return true;
    return false;
}

TEST(RewardedUnlockKillTest, AKillBetweenTheGrantAndTheTileOpeningKeepsTheUnlock) {
    const fs::path dir = fs::temp_directory_path() / ("makeover-reward-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto harness = std::make_unique<support::GameHarness>();
    ASSERT_TRUE(engine::Prefs::Open(dir));
    ASSERT_TRUE(support::GameHarness::BootToLobby());

    UILevelItem* tile = Tile("UFO");
    ASSERT_NE(tile, nullptr);
    const int index = tile->LevelIndex();
    DataUser* user = DataManager::Instance()->GetData<DataUser>();
    for (auto& p : user->DataSave().LevelProgress)
        if (p.LevelIndex == index) p.IsUnlocked = false;
    user->SaveData();
    Lobby()->OnShow();  // the tiles read their locks again
    ASSERT_TRUE(tile->_lockPanel->ActiveInHierarchy());

    tile->HandleUnlockButtonClick();
    ASSERT_TRUE(harness->StepUntil(RewardGranted, 60 * 60)) << "the video never granted its reward";
    ASSERT_TRUE(tile->_lockPanel->ActiveInHierarchy()) << "the tile opens only after the wait";

    // Killed: the world goes without a quit, the store without a flush.
    harness.reset();
    harness = std::make_unique<support::GameHarness>();
    ASSERT_TRUE(engine::Prefs::Open(dir));
    ASSERT_TRUE(support::GameHarness::BootToLobby());
    EXPECT_TRUE(Unlocked(index)) << "the granted unlock was saved at the grant";
    ASSERT_NE(Tile("UFO"), nullptr);
    EXPECT_FALSE(Tile("UFO")->_lockPanel->ActiveInHierarchy());

    harness.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
