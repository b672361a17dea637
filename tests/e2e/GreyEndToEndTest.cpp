// The Grey level played from the lobby tile to the finish screen through its walkthroughs, on the
// real game, its layout checked against the screen's bands, and left through Home at random
// moments of each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Grey/RemoveEyeStepController.h"
#include "game/levels/Grey/SoapStepController.h"
#include "game/levels/Grey/WaterStepController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using autoplay::WalkRun;
using autoplay::WalkthroughPlayer;
using engine::Node;

namespace {

class GreyEndToEnd : public e2e::LevelRunTest {
public:
    // The level is chosen before each test body. The inherited SetUp is replaced by this one and
    // would have to be called explicitly to run.
    void SetUp() override { UseLevel("Grey"); }
};

TEST_F(GreyEndToEnd, BothEyeAnswersReachTheFinishScreen) {
    struct Case {
        const char* run;
        bool watched;
        const char* finale;
        std::size_t eyeOuts;  // removal animations played
    };
    // The answer decides how many eyes come out and which ending plays: accepting gives two
    // removals and step_final1, refusing gives one removal and the red-eye ending.
    const std::vector<Case> cases = {
        {"accept", true, "step_final1", 2},
        {"refuse", false, "step_final1_1_eye_red", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const RunEnd end = PlayToTheEnd(c.run);
        ASSERT_TRUE(end.passed);

        EXPECT_EQ(end.watched.offers, (std::vector<std::string>{"grey/offer_eye"}));
        // This comes from what was observed during the run, since the soap step is long over by
        // the time the finish screen is up.
        EXPECT_TRUE(end.watched.progressShown) << "the soap step's bar";
        // The controllers are looked up again on each pass instead of being kept across
        // PlayToTheEnd calls.
        auto* eye = Level("~/Steps/Step5")
                        ->GetComponent<MorviTransform::Grey::RemoveEyeStep::RemoveEyeStepController>();
        auto* soap =
            Level("~/Steps/Step3")->GetComponent<MorviTransform::Grey::SoapStep::SoapStepController>();
        auto* water =
            Level("~/Steps/Step4")->GetComponent<MorviTransform::Grey::WaterStep::WaterStepController>();
        ASSERT_NE(eye, nullptr);
        EXPECT_EQ(eye->IsWatchingAds(), c.watched);
        EXPECT_FALSE(eye->Offer().IsListening());
        // The soap and water steps keep separate counts, so one reaching zero says nothing about
        // the other.
        EXPECT_EQ(soap->SoapLeft(), 0u);
        EXPECT_EQ(water->SoapLeft(), 0u);
        // Washing shrinks each blob to zero scale, so the scale is checked here and not
        // visibility.
        for (int i = 1; i <= 5; ++i)
            EXPECT_FLOAT_EQ(
                Level("~/Character/Skeleton/Soap" + std::to_string(i) + "/Blob")->Transform().localScale().x,
                0.0f)
                << "washed away";
        const auto& played = end.played;
        // Both sides are added together, so the order of removal does not matter and the single
        // removal after a refusal may be either eye.
        const auto outs = std::count(played.begin(), played.end(), "step_10_eyeR") +
                          std::count(played.begin(), played.end(), "step_10_eyeL");
        // std::count returns a signed number, and the cast avoids a signed and unsigned
        // comparison.
        EXPECT_EQ(static_cast<std::size_t>(outs), c.eyeOuts);
        EXPECT_EQ(CurrentAnimation(), c.finale);
        for (const char* tool : {"Pliers", "Towel", "ScouringPad", "Shower", "Crowbar"})
            EXPECT_FALSE(Shown(std::string("~/Tools/") + tool)) << tool << " is put away";
        EXPECT_FALSE(Shown("~/Character/Skeleton/RemoveSwordObject"));
        EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
        EXPECT_FALSE(Screen<UIScreenTools>()->isShowing);
        EXPECT_EQ(GameManager::Instance()->CurrentLevel(), LevelKey::Grey);
        EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f)
            << "paused after the maze gave it back";
        EXPECT_EQ(PlaysOf("grey/Final").size(), 1u);
        // The claw's eye-out sound is not stopped in the frame it starts.
        const auto& calls = engine::AudioRecorder::Calls();
        // The list size stands for "not found", because no valid index can equal it. The assertion
        // after the search relies on this.
        std::size_t eyeOut = calls.size();
        // The loop does not stop at a match, so the last play wins. With plays at indexes 40 and
        // 90, eyeOut ends as 90 and only that one is examined.
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == engine::AudioCallKind::Play && calls[i].clip == "grey/EyeOut") eyeOut = i;
        ASSERT_LT(eyeOut, calls.size());
        // The scan begins after the play, so a Stop that clears the source just before it is
        // allowed. A later call fails only if it is a Stop with the same time and the same source;
        // one on another source, or at a later time, passes.
        for (std::size_t i = eyeOut + 1; i < calls.size(); ++i)
            if (calls[i].scaledTime == calls[eyeOut].scaledTime && calls[i].source == calls[eyeOut].source)
                EXPECT_NE(calls[i].kind, engine::AudioCallKind::Stop)
                    << "the eye-out sound was cut as it started";
        // The crowbar sounds once per removed eye, so its count must agree with the removal
        // animations counted above.
        EXPECT_EQ(PlaysOf("grey/Crowbar").size(), c.eyeOuts);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(GreyEndToEnd, ToolsAndTargetsStayOnScreenClearOfTheBandsAndNoToolRestsOnItsTarget) {
    const std::string k = "~/Character/Skeleton/";
    // Slots start at 0, so slot 2 is the soap of Step3 and slot 4 the crowbar of Step5. The pad
    // has SoapArea as an extra target, while the shower is checked against the five soap spots
    // alone.
    const std::vector<ReachCase> cases = {
        {0, "~/Tools/Pliers", "~/Tools/Pliers/Jaws", {k + "SwordHandle"}},
        {1, "~/Tools/Towel", "~/Tools/Towel", {k + "Blood1", k + "Blood2", k + "Blood3"}},
        {2,
         "~/Tools/ScouringPad",
         "~/Tools/ScouringPad",
         {k + "Soap1", k + "Soap2", k + "Soap3", k + "Soap4", k + "Soap5", k + "SoapArea"}},
        {3,
         "~/Tools/Shower",
         "~/Tools/Shower/Reach",
         {k + "Soap1", k + "Soap2", k + "Soap3", k + "Soap4", k + "Soap5"}},
        {4, "~/Tools/Crowbar", "~/Tools/Crowbar/Tip", {k + "EyeRight", k + "EyeLeft"}},
    };
    // The start and wait arguments are left to their defaults here, so changing those defaults
    // changes when this level is measured.
    ExpectStepsReachable("accept", cases);
}

TEST_F(GreyEndToEnd, HomeAtRandomMomentsOfEachStepLeavesCleanly) {
    // The accepted offer gives the longer eye step, with two removals in which Home can be
    // pressed.
    ExpectHomeAtRandomMomentsLeavesCleanly(
        {"accept", 20261228u, 10, "grey/", 45, PressMoments::FirstAndLast});
}

}  // namespace
