// The UFO level's steps on the real game: the claw machine's timeline, the seam completing under
// a held iron, and the pen coming back for the right eyebrow. Each test plays the level's
// walkthrough up to the step and then acts with the test harness's gestures.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/levels/UFO/Pen.h"
#include "game/levels/UFO/Step3Controller.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/game/levels/LevelStepsTest.h"

using engine::Node;

namespace {

using leveltest::kFrame;
const std::string kRun = "accept-accept";

class UFOSteps : public leveltest::LevelStepsTest {
public:
    void SetUp() override { UseLevel("UFO"); }

    std::vector<bool> ClawButtonsShown() {
        std::vector<bool> out;
        for (const char* name : {"RemoveBrain", "PutNewBrain", "PutNewHead"})
            out.push_back(Level(std::string("~/ClawButtons/") + name)->ActiveSelf());
        return out;
    }
};

TEST_F(UFOSteps, ClawButtonsRunTheirCraneChainsOneAtATime) {
    PlayPrefix(kRun, SlotTap(kRun, 2) + 1);
    // "crane1" with the claw sound; only then the first button.
    EXPECT_EQ(CurrentAnimation(), "crane1");
    EXPECT_EQ(ClawButtonsShown(), (std::vector<bool>{false, false, false}));
    harness->StepUntil([&] { return CurrentAnimation() == "idle5"; }, 120);
    EXPECT_EQ(ClawButtonsShown(), (std::vector<bool>{true, false, false}));
    harness->Step(30);  // the zoom to 0.9 has settled
    EXPECT_NEAR(Level("~/Character")->Transform().localScale().x, 0.9f, 1e-4f);
    EXPECT_NEAR(Level("~/Character/Skeleton")->Transform().anchoredPosition().y, 0.0f, 1e-4f);

    struct SubStep {
        const char* button;
        const char* animation;
        const char* idle;  // looped when the animation completes
        float duration;
        std::vector<std::pair<const char*, std::vector<double>>> sounds;  // clip -> starts after the click
        std::vector<double> vibrations;                                   // after the click
    };
    // Sound events: 1.4 s into "crane2", 1.2 s into "crane3" and "crane4" (the skeleton data).
    const std::vector<SubStep> subSteps = {
        {"RemoveBrain",
         "crane2",
         "idle8",
         3.0f,
         {{"ufo/Claw", {0}}, {"ufo/PutDownBrain", {1.4, 1.75}}, {"ufo/Bubble", {3.4}}},
         {0, 0.5, 1.4}},
        {"PutNewBrain",
         "crane3",
         "idle10",
         2.5f,
         {{"ufo/Claw", {0}}, {"ufo/PutDownBrain", {1.2}}, {"ufo/OpenCan", {1.8}}},
         {0, 1.2}},
        {"PutNewHead", "crane4", "idle12", 2.5f, {{"ufo/Claw", {0}}, {"ufo/PutDownHead", {1.2}}}, {0, 1.2}},
    };
    for (std::size_t i = 0; i < subSteps.size(); ++i) {
        const SubStep& s = subSteps[i];
        SCOPED_TRACE(s.button);
        auto* step = Level("~/Steps/Step3")->GetComponent<MorviTransform::UFO::Step3Controller>();
        EXPECT_EQ(step->_currentSubStepIndex(), static_cast<int>(i));
        EXPECT_FALSE(Level("~/Character/Skeleton/Seam")->ActiveSelf());
        const std::size_t clicksBefore =
            engine::AudioRecorder::Calls(engine::AudioCallKind::PlayOneShot).size();

        const engine::Vector2 at =
            support::GameHarness::CentreOf(Level(std::string("~/ClawButtons/") + s.button));
        ASSERT_TRUE(harness->StepUntilClearOfAds(at));
        harness->Press(at);
        harness->Release(support::GameHarness::CentreOf(Level(std::string("~/ClawButtons/") + s.button)));
        const double clickTime = engine::Time::time(), clickReal = engine::Time::unscaledTime();
        EXPECT_EQ(CurrentAnimation(), s.animation);
        EXPECT_EQ(ClawButtonsShown(), (std::vector<bool>{false, false, false}));
        auto oneShots = engine::AudioRecorder::Calls(engine::AudioCallKind::PlayOneShot);
        ASSERT_GT(oneShots.size(), clicksBefore);
        EXPECT_EQ(oneShots.back().clip, "audio/Click");

        // The next button shows only when the animation has completed.
        harness->StepSeconds(s.duration - 0.1);
        EXPECT_EQ(CurrentAnimation(), s.animation);
        if (i + 1 < subSteps.size()) {
            EXPECT_FALSE(Level(std::string("~/ClawButtons/") + subSteps[i + 1].button)->ActiveSelf());
        }
        harness->StepSeconds(0.1 + kFrame);
        EXPECT_EQ(CurrentAnimation(), s.idle);
        harness->StepSeconds(std::max(0.0, 3.5 - s.duration));  // the last delayed sound has come

        for (const auto& [clip, times] : s.sounds) ExpectTimes(PlaysAfter(clip, clickTime), times, clip);
        ExpectTimes(VibrationsAfter(clickReal), s.vibrations, "vibrations");
    }
    // The head is on: the seam card shows, the step is done and the next slot opens 2 s later.
    EXPECT_TRUE(Level("~/Character/Skeleton/Seam")->ActiveSelf());
    EXPECT_EQ(SlotState(2), UIItemTool::ToolState::Done);
    EXPECT_TRUE(Faults().empty());
}

TEST_F(UFOSteps, SeamCompletingUnderTheHeldIronLeavesTheLightAsItIs) {
    PlayPrefix(kRun, SlotTap(kRun, 3) + 1);
    StepUntilToolRests("~/Tools/SolderingIron");
    EXPECT_TRUE(Level("~/Character/Skeleton/SeamHint")->ActiveSelf());
    EXPECT_TRUE(Level("~/Tutorials/IronHand")->ActiveSelf());
    Node* iron = Level("~/Tools/SolderingIron");
    Node* seam = Level("~/Character/Skeleton/Seam");
    auto* card = seam->GetComponent<MorviTransform::ScratchCardTool>();
    auto* sparks = Level("~/Tools/SolderingIron/Sparks")->GetComponent<engine::UIParticleSystem>();
    engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();

    harness->Press(support::GameHarness::CentreOf(iron));
    EXPECT_EQ(CurrentAnimation(), "weld_close_eye");
    EXPECT_FALSE(Level("~/Character/Skeleton/SeamHint")->ActiveSelf());
    EXPECT_FALSE(Level("~/Tutorials/IronHand")->ActiveSelf());
    EXPECT_TRUE(Level("~/Tools/SolderingIron/Light")->ActiveSelf());
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(sound->clip().name(), "ufo/Soldering");
    EXPECT_TRUE(sound->loop());

    // Draw the whole seam without letting go.
    engine::Rect r;
    {
        auto c = seam->Transform().GetWorldCorners();
        r = engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
    }
    std::vector<engine::Vector2> path;
    for (float y : {r.yMin(), r.center().y, r.yMax()})
        for (int k = 0; k <= 20; ++k) path.push_back({r.xMin() + r.width * k / 20.0f, y});
    for (const auto& p : path) {
        if (card->IsScratchCompleted()) break;
        harness->Move(p);
    }
    ASSERT_TRUE(card->IsScratchCompleted());
    const double done = engine::Time::time();
    // The iron goes with its own closing animation and no sound; light and sparks stay as they were.
    EXPECT_EQ(CurrentAnimation(), "weld_open_eye_end");
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(Level("~/Tools/SolderingIron/Light")->ActiveSelf());
    EXPECT_TRUE(sparks->isPlaying());
    // The finger lifts: the iron no longer listens, so its drop handling does not run.
    harness->Release(path.back());
    EXPECT_EQ(CurrentAnimation(), "weld_open_eye_end");
    harness->StepSeconds(0.9);
    EXPECT_EQ(CurrentAnimation(), "idle12");
    EXPECT_FALSE(iron->ActiveSelf());  // slid out
    // The step completes 1 s after the seam.
    harness->StepUntil([&] { return SlotState(3) == UIItemTool::ToolState::Done; }, 120);
    EXPECT_NEAR(engine::Time::time() - done, 1.0, kFrame + 1e-6);
    EXPECT_TRUE(Faults().empty());
}

TEST_F(UFOSteps, AcceptedFirstOfferBringsThePenBackForTheRightEyebrow) {
    // Up to the first offer's answer.
    std::size_t offer = 0;
    const auto& steps = walkthrough.FindRun(kRun)->steps;
    while (steps[offer].kind != autoplay::WalkStep::Kind::Offer) ++offer;
    PlayPrefix(kRun, offer + 1);
    EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
    EXPECT_TRUE(Level("~/Character/Skeleton/RightBrowHint")->ActiveSelf());
    EXPECT_FALSE(Level("~/Character/Skeleton/LeftBrowHint")->ActiveSelf());
    StepUntilToolRests("~/Tools/Pen");
    auto* pen = Level("~/Tools/Pen")->GetComponent<MorviTransform::UFO::Pen>();
    auto* left = Level("~/Character/Skeleton/LeftBrow/Card")->GetComponent<MorviTransform::ScratchCardTool>();
    auto* right =
        Level("~/Character/Skeleton/RightBrow/Card")->GetComponent<MorviTransform::ScratchCardTool>();
    EXPECT_TRUE(pen->IsAppearAgain());
    EXPECT_EQ(pen->CurrentEyebrow(), right);
    EXPECT_TRUE(left->IsScratchCompleted());

    // The tutorial hand now glides to the right eyebrow.
    Node* hand = Level("~/Tutorials/PenHand/Hand");
    ASSERT_TRUE(Level("~/Tutorials/PenHand")->ActiveSelf());
    harness->StepSeconds(1.2 - 2 * kFrame);
    engine::Vector3 target = Level("~/Character/Skeleton/RightBrow")->Transform().position();
    EXPECT_LT((engine::Vector2{hand->Transform().position().x, hand->Transform().position().y} -
               engine::Vector2{target.x, target.y})
                  .Length(),
              20.0f);

    // Held, the pen draws on the right card only.
    auto* leftSurface = left->GetNode().GetComponent<engine::ScratchSurface>();
    auto* rightSurface = right->GetNode().GetComponent<engine::ScratchSurface>();
    harness->Press(support::GameHarness::CentreOf(&pen->GetNode()));
    EXPECT_TRUE(rightSurface->InputEnabled());
    EXPECT_FALSE(leftSurface->InputEnabled());
    EXPECT_FALSE(Level("~/Tutorials/PenHand")->ActiveSelf());
    harness->Release(support::GameHarness::CentreOf(&pen->GetNode()));
    EXPECT_FALSE(rightSurface->InputEnabled());
    EXPECT_TRUE(Faults().empty());
}

}  // namespace
