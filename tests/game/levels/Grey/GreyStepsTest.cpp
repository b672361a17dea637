// The Grey level's steps on the real game: the timed pull of the sword (the time, the restart,
// the vibration on every held frame), the towel's threshold, the soap detection with presses in
// quick succession and the two eye branches. Each test plays the level's walkthrough up to the
// step and then acts with the test harness's gestures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/scratch/ScratchCard.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragByInterface.h"
#include "game/levels/Grey/PliersStepController.h"
#include "game/levels/Grey/SoapStepController.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/game/levels/LevelStepsTest.h"

using engine::Node;
using State = leveltest::LevelStepsTest::State;

namespace {

using leveltest::kFrame;

class GreySteps : public leveltest::LevelStepsTest {
public:
    void SetUp() override { UseLevel("Grey"); }
};

TEST_F(GreySteps, PullNeedsOneHeldSecondAndVibratesOnEveryHeldFrame) {
    PlayPrefix("accept", First("accept", autoplay::WalkStep::Kind::Hold));
    StepUntilDraggable("~/Character/Skeleton/RemoveSwordObject");
    harness->StepSeconds(0.3);  // the grip's own vibration has come
    EXPECT_EQ(CurrentAnimation(), "step_2_idle");
    const engine::Vector2 handle = Centre("~/Character/Skeleton/RemoveSwordObject");
    auto vibrations = [] { return platform::Device::StandIns().vibration.Records().size(); };

    // Let go before the second is up: the pull starts over, time and animation.
    harness->Press(handle);
    EXPECT_EQ(CurrentAnimation(), "step_2");
    const std::size_t before = vibrations();
    const int frames = harness->StepSeconds(0.95);  // released just before 0.99 s
    EXPECT_GE(vibrations() - before, static_cast<std::size_t>(frames)) << "60 ms on every held frame";
    harness->Release(handle);
    EXPECT_EQ(CurrentAnimation(), "step_2_idle");
    EXPECT_TRUE(Level("~/Character/Skeleton/RemoveSwordObject")->ActiveSelf());
    const std::size_t released = vibrations();
    harness->StepSeconds(0.5);
    EXPECT_EQ(vibrations(), released) << "none after the release";

    harness->Press(handle);
    const double pressed = engine::Time::time();
    EXPECT_EQ(CurrentAnimation(), "step_2");
    EXPECT_LT(Character()->AnimationState().GetCurrent(0)->TrackTime(), 2 * kFrame) << "from its start";
    Node* object = Level("~/Character/Skeleton/RemoveSwordObject");
    ASSERT_TRUE(harness->StepUntil([&] { return !object->ActiveSelf(); }, 120));
    EXPECT_NEAR(engine::Time::time() - pressed, 1.0, kFrame + 1e-6) << "one second from this press";
    const std::size_t timeUp = vibrations();
    harness->Release(handle);
    harness->StepSeconds(0.3);
    EXPECT_EQ(vibrations(), timeUp) << "the time is up: no more vibration";
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(0) == State::Done; }, 120));
    EXPECT_EQ(CurrentAnimation(), "step_8_3");
    EXPECT_FALSE(Level("~/Tools/Pliers")->ActiveSelf());
    EXPECT_TRUE(Faults().empty());
}

TEST_F(GreySteps, TowelCompletesOnTheFirstFrameTheMeanReachesTheDoneValue) {
    PlayPrefix("accept", SlotTap("accept", 1) + 1);
    StepUntilDraggable("~/Tools/Towel");
    std::vector<engine::ScratchSurface*> cards;
    for (int i = 1; i <= 3; ++i)
        cards.push_back(
            Level("~/Character/Skeleton/Blood" + std::to_string(i))->GetComponent<engine::ScratchSurface>());
    auto* dirt = Level("~/Tools/Towel/Dirt")->GetComponent<engine::Image>();
    const engine::Vector2 home = Centre("~/Tools/Towel");
    harness->Press(home);  // away from the cards
    EXPECT_EQ(CurrentAnimation(), "step_4");
    for (auto* c : cards) c->SetErasedShare(0.9f);
    harness->Step();
    EXPECT_EQ(SlotState(1), State::Unlocked);
    EXPECT_NEAR(dirt->alpha(), 0.9f, 0.01f) << "the towel shows the mean";
    cards[0]->SetErasedShare(1.0f);
    cards[1]->SetErasedShare(1.0f);
    cards[2]->SetErasedShare(0.86f);  // mean 0.953
    harness->Step();
    EXPECT_EQ(SlotState(1), State::Done);
    EXPECT_FLOAT_EQ(dirt->alpha(), 1.0f);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(Level("~/Character/Skeleton/Blood" + std::to_string(i))->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "step_8_3");
    harness->Release(home);
    EXPECT_TRUE(Faults().empty());
}

TEST_F(GreySteps, QuickPressesRunOneDetectionAndCompleteTheSoapStepOnce) {
    PlayPrefix("accept", SlotTap("accept", 2) + 1);
    StepUntilDraggable("~/Tools/ScouringPad");
    auto* step = Level("~/Steps/Step3")->GetComponent<MorviTransform::Grey::SoapStep::SoapStepController>();
    // Every blob but the last is placed by hand; then a press and release, and a new press that
    // carries the pad over the last one: one detection runs at a time and the step completes once.
    std::vector<std::string> blobs;
    for (int i = 1; i <= 5; ++i) blobs.push_back("~/Character/Skeleton/Soap" + std::to_string(i));
    // The last blob is moved up to the head, out of the way of the others' drags.
    Level(blobs.back())->Transform().SetAnchoredPosition({-250, 320});
    engine::LogCapture logs;
    for (std::size_t i = 0; i + 1 < blobs.size(); ++i) {
        StepUntilDraggable("~/Tools/ScouringPad");
        const engine::Vector2 pad = Centre("~/Tools/ScouringPad");
        harness->Drag(pad, Centre(blobs[i]), 12);
    }
    EXPECT_EQ(step->SoapLeft(), 1u);
    StepUntilDraggable("~/Tools/ScouringPad");
    const engine::Vector2 pad = Centre("~/Tools/ScouringPad");
    harness->Press(pad);
    harness->Release(pad);
    StepUntilDraggable("~/Tools/ScouringPad");  // back home: the next press is taken
    harness->Press(pad);
    harness->Move(Centre(blobs.back()));
    harness->Step(3);
    EXPECT_EQ(step->SoapLeft(), 0u);
    EXPECT_EQ(SlotState(2), State::Done);
    harness->Release(Centre(blobs.back()));
    harness->StepSeconds(2.5);
    EXPECT_EQ(SlotState(3), State::Unlocked) << "the next step starts once";
    EXPECT_EQ(logs.Count(engine::LogLevel::Warn), 0u) << "no second completion";
    EXPECT_FALSE(Level("~/Character/Skeleton/Mud")->ActiveSelf());
    EXPECT_TRUE(Faults().empty());
}

TEST_F(GreySteps, TheOfferDecidesWhetherTheCrowbarComesBackForTheLeftEye) {
    struct Case {
        const char* run;
        bool crowbarBack;
    };
    for (const Case& c : {Case{"accept", true}, Case{"refuse", false}}) {
        SCOPED_TRACE(c.run);
        ASSERT_NE(FreshRun(c.run), nullptr);
        PlayPrefix(c.run, First(c.run, autoplay::WalkStep::Kind::Offer) + 1);
        harness->StepSeconds(1.0);
        EXPECT_EQ(Shown("~/Tools/Crowbar"), c.crowbarBack);
        EXPECT_EQ(Shown("~/Character/Skeleton/EyeLeftMarker"), c.crowbarBack);
        EXPECT_EQ(Shown("~/Maze"), !c.crowbarBack);
        EXPECT_EQ(CurrentAnimation(), "step_10_idleR");
    }
}

}  // namespace
