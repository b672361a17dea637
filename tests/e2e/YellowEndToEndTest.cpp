// The Yellow level played from the lobby tile to the finish screen through its walkthroughs, on
// the real game, its layout checked against the screen's bands, and left through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Yellow/CleanStepController.h"
#include "game/levels/Yellow/SoapStepController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// Runs each test on the shared level-run fixture; gtest calls SetUp before the test body, so the
// level is chosen before FreshRun or PlayPrefix is used.
class YellowEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Yellow"); }
};

// Plays the accept and refuse walkthroughs in turn. Things that are visible only for a while are
// sampled in the PlayWatching callback, and the rest is read from the nodes and controllers once
// the run is over.
TEST_F(YellowEndToEnd, BothHeadAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool watched;
        const char* crane;
        const char* finale;
        std::vector<bool> headShownAtMaze;  // HeadDirt1..3 while the maze shows
    };
    // The answer decides the crane animation, the finale and the head dirt: after accepting, all
    // three HeadDirt nodes are hidden at the maze, while after refusing HeadDirt1 still shows. The
    // flags are in the order of the loop below, 1 to 3.
    const std::vector<Case> cases = {
        {"accept", true, "crane3", "final", {false, false, false}},
        {"refuse", false, "crane4", "final2", {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        WalkthroughPlayer player(walkthrough, *run);
        std::vector<bool> headAtMaze;
        bool scratchesHiddenBeforeEnding = false;
        // The emptiness check makes this a single sample, taken the first time the maze is seen.
        // If the maze never shows, the vector stays empty and fails the comparison with three
        // flags.
        const Watched w = PlayWatching(player, [&] {
            if (headAtMaze.empty() && Shown("~/Maze"))
                for (int i = 1; i <= 3; ++i)
                    headAtMaze.push_back(Shown("~/Character/Skeleton/HeadDirt" + std::to_string(i)));
            const auto& played = player.animations();
            Node* scratches = Level("~/Character/Skeleton/Scratches");
            // Hiding the scratches is allowed only once this run's crane animation is in the
            // played list. The flag latches, so one early moment is enough to fail even if they
            // come back later.
            if (scratches && !scratches->ActiveSelf() &&
                std::find(played.begin(), played.end(), c.crane) == played.end())
                scratchesHiddenBeforeEnding = true;
        });
        // A failed ASSERT returns from the whole test, so when the accept run breaks, the refuse
        // run is not played.
        ASSERT_TRUE(player.passed()) << player.error();

        // One offer is expected whichever answer is given; the answer itself shows in
        // IsWatchingAds below.
        EXPECT_EQ(w.offers, (std::vector<std::string>{"yellow/offer_head"}));
        EXPECT_TRUE(w.progressShown) << "the soap step's bar";
        EXPECT_EQ(headAtMaze, c.headShownAtMaze);
        EXPECT_FALSE(scratchesHiddenBeforeEnding);
        auto* clean =
            Level("~/Steps/Step5")->GetComponent<MorviTransform::Yellow::CleanStep::CleanStepController>();
        auto* soap =
            Level("~/Steps/Step4")->GetComponent<MorviTransform::Yellow::SoapStep::SoapStepController>();
        ASSERT_NE(clean, nullptr);
        ASSERT_NE(soap, nullptr);
        EXPECT_EQ(clean->IsWatchingAds(), c.watched);
        EXPECT_FALSE(clean->Offer().IsListening());
        EXPECT_EQ(soap->CurrentSoap(), 4);
        const auto& played = player.animations();
        // Counting exactly one play catches both a skipped and a repeated crane animation, while
        // the finale has to be the animation still current at the end.
        EXPECT_EQ(std::count(played.begin(), played.end(), c.crane), 1);
        EXPECT_EQ(CurrentAnimation(), c.finale);
        for (const char* tool : {"Print3D", "Iron", "SoapBottle", "ScouringPad"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool << " is put away";
        EXPECT_FALSE(Shown("~/Character/Skeleton/Scratches"));
        EXPECT_FALSE(Shown("~/Character/Skeleton/EyeBrows"));
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Shown("~/Character/Skeleton/HeadDirt" + std::to_string(i)));

        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Yellow);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f)
            << "paused after the maze gave it back";
        EXPECT_EQ(PlaysOf("yellow/Claw").size(), 5u) << "the intro, two for the bolt, two for the ending";
        EXPECT_EQ(PlaysOf("yellow/Happy").size(), 1u);
        EXPECT_EQ(PlaysOf("yellow/Spray").size(), 4u);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// The bands leave heights from 260 + 150 = 410 to 1920 - 180 = 1740 clear. Steps 1 to 4 are given
// as a tool with its targets; the claw step has a button and a hand instead, so it is checked on
// its own.
TEST_F(YellowEndToEnd, ToolsAndTargetsStayOnScreenClearOfTheBandsAndNoToolRestsOnItsTarget) {
    // The bands: the tool bar and the banner below 260 + 150, Home and the progress bar above
    // 1920 - 180. Each step is checked once its tool rests (zoomed in).
    const std::vector<ReachCase> cases = {
        {1, "~/Tools/Print3D", "", {"~/Character/Skeleton/Wound"}},
        {2, "~/Tools/Iron", "", {"~/Character/Skeleton/WoundScratch"}},
        {3,
         "~/Tools/SoapBottle",
         "",
         {"~/Character/Skeleton/Soap1", "~/Character/Skeleton/Soap2", "~/Character/Skeleton/Soap3",
          "~/Character/Skeleton/Soap4"}},
        {4, "~/Tools/ScouringPad", "", {"~/Character/Skeleton/BodyArea", "~/Character/Skeleton/HeadArea"}},
    };
    // The claw step: the button and its hand.
    PlayPrefix("accept", SlotTap("accept", 0) + 1);
    harness->StepSeconds(1.7);
    for (const char* p : {"~/Background/ClawBox/ClawButton", "~/Hands/ClawHand"})
        ExpectClearOfTheBands(Level(p), p);
    // Takes the same prefix length as the claw check, one past the tap that SlotTap finds.
    ExpectStepsReachable("accept", cases, SlotTap("accept", 0) + 1);
}

TEST_F(YellowEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // Only the accept walkthrough is interrupted here; the refuse one is covered by the full
    // play-through above.
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 10, "yellow/", 45, PressMoments::FirstAndLast});
}

}  // namespace
