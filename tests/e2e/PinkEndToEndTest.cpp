// The Pink level played from the lobby tile to the finish screen through its walkthroughs (a full
// hold of the slingshot, and an early release first), on the real game, and left through Home at
// random moments of each step; the template's ending; and where its tools and targets lie.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Pink/Slingshot.h"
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

class PinkEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Pink"); }
};

TEST_F(PinkEndToEnd, BothSlingshotRunsReachTheFinishScreen) {
    struct Case {
        const char* run;
        long aims;  // presses that started the sight
    };
    const std::vector<Case> cases = {{"full-hold", 1}, {"early-release", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        double solvedAt = -1, finishAt = -1;
        const Watched w = PlayWatching(player, [&] {
            const double now = engine::Time::time();
            if (solvedAt < 0 && CurrentAnimation() == "jump") solvedAt = now;
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = now;
        });
        ASSERT_TRUE(player.passed()) << player.error() << " after "
                                     << ::testing::PrintToString(player.animations());
        EXPECT_TRUE(w.offers.empty()) << "Pink has no offer";
        const auto& played = player.animations();
        EXPECT_EQ(std::count(played.begin(), played.end(), "aim"), c.aims);
        for (const std::string& once : {"claw", "shot", "salve", "bow", "eat", "jump", "final"})
            EXPECT_EQ(std::count(played.begin(), played.end(), once), 1) << once;

        // One shot however often the slingshot was pressed; its props gone, and the jar's.
        auto* slingshot = Level("~/Group2/Slingshot")->GetComponent<MorviLevel::Pink::Slingshot>();
        ASSERT_NE(slingshot, nullptr);
        EXPECT_TRUE(slingshot->IsActive());
        EXPECT_EQ(PlaysOf("pink/Twang").size(), 1u);
        EXPECT_EQ(PlaysOf("pink/Hit").size(), 1u);
        EXPECT_FALSE(Level("~/Group2")->ActiveSelf());
        EXPECT_FALSE(Level("~/Group3")->ActiveSelf());
        for (const char* clip : {"pink/ClickClaw", "pink/Claw", "pink/Cream", "pink/Bow", "pink/Eat"})
            EXPECT_EQ(PlaysOf(clip).size(), 1u) << clip;

        // The ending: the hops run once the character shows again (0.5 s after the arrival), the
        // final and its sound when they end; the finish screen 5.95 s after the arrival.
        ASSERT_GE(solvedAt, 0);
        const std::vector<double> finals = PlaysOf("pink/Final");
        ASSERT_EQ(finals.size(), 1u);
        EXPECT_NEAR(finals[0] - solvedAt, 0.5 + 1.2, 0.05);
        EXPECT_NEAR(finishAt - solvedAt, 0.5 + 0.45 + 5.0, 0.05);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f);
        Node* character =
            Screen<FinishScreen>()->CharacterContainer()->GetNode().Find("Pink/Character/Skeleton");
        ASSERT_NE(character, nullptr);
        engine::TrackEntry current =
            character->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->AnimationName(), "final");
        EXPECT_TRUE(current->Loop());
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Pink);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(PinkEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"early-release", 20261228u, 6, "pink/", 45, PressMoments::FirstAndLast});
}

TEST_F(PinkEndToEnd, TheLobbyTilePlaysTheLevelWithItsToolPictures) {
    ExpectTileOpensLevelWithIcons(
        LevelKey::Pink, "lobby/pink", "full-hold",
        {"pink/tool_claw", "pink/tool_slingshot", "pink/tool_spoon", "pink/tool_bow", "pink/tool_carrot"});
}

// The places the player must reach, measured on the running level after each step's zoom: inside
// the screen, clear of the top band and of the tool bar and banner strip, and no tool resting on
// its target.
TEST_F(PinkEndToEnd, ToolsAndTargetsLieWhereThePlayerCanReachThem) {
    const std::string sk = "~/Character/Skeleton/";
    ExpectStepsReachableFromBoot("Pink", "full-hold",
                                 {
                                     {0, {"~/Group1/ClawButton"}, {}, 1, 0.6, true},
                                     {1, {"~/Group2/Pouch"}, {}, 1, 0.6, true},
                                     {2, {"~/Group3/Spoon"}, {sk + "Nose"}, 1, 0.6, true},
                                     {3, {"~/Group4/Bow"}, {sk + "Ear"}, 1, 0.6, true},
                                     {4, {"~/Group5/Carrot"}, {sk + "Mouth"}, 1, 0.6, true},
                                 });
}

}  // namespace
