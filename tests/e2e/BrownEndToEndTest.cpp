// The Brown level played from the lobby tile to the finish screen through its walkthroughs (both
// bandage orders), on the real game, and left through Home at random moments of each step; the
// claw's sounds and the template's ending; and where its tools and targets lie on the screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/screens/lobby/UILevelItem.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

class BrownEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Brown"); }
};

TEST_F(BrownEndToEnd, BothBandageOrdersReachTheFinishScreen) {
    struct Case {
        const char* run;
        std::vector<std::string> bandage;  // the order's animations
        std::vector<std::string> absent;   // the other order's
    };
    const std::vector<Case> cases = {
        {"top-first", {"bandage3", "idle8", "bandage4", "idle9"}, {"bandage", "bandage2", "idle7"}},
        {"bottom-first", {"bandage", "idle7", "bandage2", "idle9"}, {"bandage3", "bandage4", "idle8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        double solvedAt = -1, finishAt = -1;
        bool characterDuringMaze = false;
        const Watched w = PlayWatching(player, [&] {
            const double now = engine::Time::time();
            Node* maze = Level("~/Maze");
            Node* skeleton = Level("~/Character/Skeleton");
            if (solvedAt < 0 && CurrentAnimation() == "jump") solvedAt = now;
            if (maze && maze->ActiveSelf() && solvedAt < 0 && skeleton && skeleton->ActiveSelf())
                characterDuringMaze = true;
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = now;
        });
        ASSERT_TRUE(player.passed()) << player.error() << " after "
                                     << ::testing::PrintToString(player.animations());
        EXPECT_TRUE(w.offers.empty()) << "Brown has no offer";
        EXPECT_FALSE(characterDuringMaze) << "the character hides while the maze shows";

        const auto& played = player.animations();
        auto at = [&](const std::string& name) {
            return std::find(played.begin(), played.end(), name) - played.begin();
        };
        for (const std::string& once : {"claw", "claw2", "eat", "comb", "jump", "final"})
            EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;
        for (std::size_t i = 0; i + 1 < c.bandage.size(); ++i)
            EXPECT_LT(at(c.bandage[i]), at(c.bandage[i + 1]))
                << c.bandage[i] << " before " << c.bandage[i + 1];
        for (const std::string& name : c.absent)
            EXPECT_EQ(std::count(played.begin(), played.end(), name), 0) << name;

        // Step 1: the cotton went into the tray and the tray back out of the way; no blood left.
        EXPECT_TRUE(Shown("~/Group1/Tray/CottonInTray") || !Shown("~/Group1"));
        EXPECT_FALSE(Level("~/Group1")->ActiveSelf()) << "the pliers' group hides when it is done";
        EXPECT_TRUE(Level("~/Group1/Tray/CottonInTray")->ActiveSelf());
        EXPECT_FALSE(Level("~/Character/Skeleton/Blood")->ActiveSelf());
        EXPECT_EQ(Level("~/Group1/Tray")->Transform().position(),
                  Level("~/Group1/TrayStart")->Transform().position());

        // The claw sound comes 1.5 s after each click.
        const std::vector<double> clicks = PlaysOf("brown/ClickClaw"), claws = PlaysOf("brown/Claw");
        ASSERT_EQ(clicks.size(), 2u);
        ASSERT_EQ(claws.size(), 2u);
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(claws[i] - clicks[i], 1.5, 0.03) << i;
        // Each bandage: its sound at the cover and on the animation's "sound" event.
        EXPECT_EQ(PlaysOf("brown/Bandage").size(), 4u);
        for (const char* clip : {"brown/Cotton", "brown/Eat", "brown/Comb"})
            EXPECT_EQ(PlaysOf(clip).size(), 1u) << clip;

        // The ending: the hops are started when the maze reports solved and run once the character
        // shows again, 0.5 s later; the final and its sound come when they end (the music is paused
        // by then); the finish screen 5.95 s after the arrival.
        ASSERT_GE(solvedAt, 0);
        const std::vector<double> finals = PlaysOf("brown/Final");
        ASSERT_EQ(finals.size(), 1u);
        EXPECT_NEAR(finals[0] - solvedAt, 0.5 + 1.2, 0.05);
        EXPECT_NEAR(finishAt - solvedAt, 0.5 + 0.45 + 5.0, 0.05);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);

        Node* character =
            Screen<FinishScreen>()->CharacterContainer()->GetNode().Find("Brown/Character/Skeleton");
        ASSERT_NE(character, nullptr);
        EXPECT_TRUE(character->ActiveInHierarchy());
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), "final");
        EXPECT_TRUE(current->Loop());
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Brown);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(BrownEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"bottom-first", 20261228u, 6, "brown/", 45, PressMoments::FirstAndLast});
}

TEST_F(BrownEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(LevelKey::Brown, "lobby/brown", "top-first",
                                  {"brown/tool_pliers", "brown/tool_claw", "brown/tool_bandage",
                                   "brown/tool_honey", "brown/tool_comb"});
}

// The places the player must reach, measured on the running level after each step's zoom: inside
// the screen, clear of the top band and of the tool bar and banner strip, and no tool resting on
// its target. Step 1 is measured twice: the pliers at rest, and the tray once it has slid in.
TEST_F(BrownEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    const std::string sk = "~/Character/Skeleton/";
    ExpectStepsReachableFromBoot(
        "Brown", "top-first",
        {
            {0, {"~/Group1/Pliers"}, {"~/Group1/Jar/Cotton", sk + "Blood"}, 2, 0.6, true},
            {1, {"~/Group2/ClawButton1"}, {}, 2, 0.6, true},
            {2, {"~/Group3/Bandage"}, {sk + "WoundTop", sk + "WoundBottom"}, 2, 0.6, true},
            {3, {"~/Group4/Honey"}, {sk + "Mouth"}, 2, 0.6, true},
            {4, {"~/Group5/Comb"}, {sk + "Tuft"}, 2, 0.6, true},
            // The tray in place, where the cotton is carried to.
            {0, {"~/Group1/Pliers"}, {"~/Group1/Tray"}, 5, 0.7, true},
        });
}

}  // namespace
