// The Robot level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, its layout checked against the screen's bands, and left through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Robot/HammerStepController.h"
#include "game/levels/Robot/PliersStepController.h"
#include "game/levels/Robot/WeldingStepController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

// Plays the Robot level through the helpers of the shared level-run fixture and checks the state
// each run leaves behind. One test takes both answers to the ear offer as far as the finish
// screen, then reads the step controllers, the played animations, the sounds and the visible
// nodes. The second measures tools and targets on the running level, and the last leaves through
// Home. SetUp names the level before a test body runs, and the helpers work on that level.
class RobotEndToEnd : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Robot"); }
};

TEST_F(RobotEndToEnd, BothEarAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool watched;
        const char* finale;
        std::size_t earClaws;  // ear animations played
    };
    const std::vector<Case> cases = {
        {"accept", true, "final2", 2},
        {"refuse", false, "final", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run);
        // A failed run ends the whole test here, because the checks below describe a level played
        // to its end; the second case is then not played.
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"robot/offer_ear"}));
        EXPECT_TRUE(end.watched.progressShown) << "the charge's bar";
        auto* welding =
            Level("~/Steps/Step5")->GetComponent<MorviTransform::Robot::WeldingStep::WeldingStepController>();
        auto* pliers =
            Level("~/Steps/Step2")->GetComponent<MorviTransform::Robot::PliersStep::PliersStepController>();
        auto* hammer =
            Level("~/Steps/Step3")->GetComponent<MorviTransform::Robot::HammerStep::HammerStepController>();
        ASSERT_NE(welding, nullptr);
        EXPECT_EQ(welding->IsWatchedAds(), c.watched);
        EXPECT_FALSE(welding->Offer().IsListening());
        // From here to the rect index the expected values do not depend on the case: the answer
        // may change the ear and the finale, but not how far the seams, wires and dents have come.
        EXPECT_EQ(welding->CurrentScratchIndex(), 2);
        EXPECT_TRUE(pliers->Wires().empty());
        EXPECT_FALSE(pliers->IsHavingALine());
        EXPECT_EQ(hammer->CurrentRectIndex(), 2);
        const auto& played = end.played;
        // The two clips are summed, so the check fixes how many ear animations played and not
        // which: 2 for accept, 1 for refuse. std::count returns a signed number, hence the cast
        // before the comparison with earClaws.
        const auto ears = std::count(played.begin(), played.end(), "crane3") +
                          std::count(played.begin(), played.end(), "crane4");
        EXPECT_EQ(static_cast<std::size_t>(ears), c.earClaws);
        EXPECT_EQ(CurrentAnimation(), c.finale);
        for (const char* tool : {"Pliers", "Hammer", "PowerRig", "Welder"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool << " is put away";
        for (const char* gone : {"NeckWire1", "Spark1", "Dent1", "Dent2", "Patch1", "Seam1", "Seam2"})
            EXPECT_FALSE(Shown(std::string("~/Character/Skeleton/") + gone)) << gone;
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Robot);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f)
            << "paused after the maze gave it back";
        // These counts are for one run. The second case expects the same numbers, so plays of the
        // first must not carry over.
        EXPECT_EQ(PlaysOf("robot/Robot").size(), 1u);
        EXPECT_EQ(PlaysOf("robot/Slam").size(), 2u);
        EXPECT_EQ(PlaysOf("robot/AttachHead").size(), 1u);
        // gtest evaluates the message only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(RobotEndToEnd, ToolsAndTargetsStayOnScreenClearOfTheBandsAndNoToolRestsOnItsTarget) {
    const std::string k = "~/Character/Skeleton/";
    const std::vector<ReachCase> cases = {
        {1,
         "~/Tools/Pliers",
         "~/Tools/Pliers/Jaws",
         {k + "Wire1End", k + "Wire2End", k + "Wire3End", k + "Socket1", k + "Socket2", k + "Socket3"}},
        {2, "~/Tools/Hammer", "~/Tools/Hammer", {k + "Dent1", k + "Dent2"}},
        {3, "~/Tools/PowerRig/Plug", "~/Tools/PowerRig/Plug", {k + "Port"}, {"~/Tools/PowerRig/Generator"}},
        {4, "~/Tools/Welder", "~/Tools/Welder/Head", {k + "Seam1", k + "Seam2"}},
    };
    ExpectStepsReachable("accept", cases);
    // The claw's button belongs to no tool slot, so it is measured apart from the cases above.
    ExpectClearOfTheBands(Level("~/Background/ClawBox/ClawButton"), "the claw's button");
}

TEST_F(RobotEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 10, "robot/", 45, PressMoments::FirstAndLast});
}

}  // namespace
