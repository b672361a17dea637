// The tutorial-step base on its own: the hand's path pass and loop, a one-point path, the tap
// blocker's duration, and the hand's tweens dying with the step.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "game/core/steps/TutorialStepController.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The smallest concrete step: Play does nothing, and Block wraps WaitPreventClick in a task that a
// test can start from outside.
class HandStep : public RyxCommon::TutorialStepController {
    ENGINE_COMPONENT(HandStep, "CoreTest.HandStep")
public:
    void Play() override {}
    engine::Task Block() { co_await WaitPreventClick(); }
};

class TutorialStepControllerTest : public coretest::CoreScene {
protected:
    // Builds the path points, hand, blocker and step, then fills the step's fields by name. Hand
    // and blocker start inactive, so a test can see when the step shows them.
    HandStep* MakeStep(const std::vector<Vector2>& path, float moveTime) {
        std::vector<const engine::Object*> points;
        for (std::size_t i = 0; i < path.size(); ++i)
            points.push_back(
                &MakeRect("P" + std::to_string(i), path[i], {10, 10}, {0.5f, 0.5f})->Transform());
        hand = MakeRect("Hand", {0, 0}, {50, 50}, {0.5f, 0.5f});
        hand->SetActive(false);
        blocker = MakeRect("Blocker", {0, 0}, {1080, 1920});
        blocker->SetActive(false);
        // The hand and the blocker are not children of the step's node, so they stay alive when a
        // test destroys it.
        stepNode = canvasNode->CreateChild("Step");
        auto* step = stepNode->AddComponent<HandStep>();
        EXPECT_TRUE(coretest::SetRefList(*step, "_tfPathList", points));
        EXPECT_TRUE(coretest::SetField(*step, "tfHand", &hand->Transform()));
        EXPECT_TRUE(coretest::SetField(*step, "_moveTime", moveTime));
        EXPECT_TRUE(coretest::SetField(*step, "goPreventClick", blocker));
        return step;
    }
    Vector3 HandPos() const { return hand->Transform().position(); }

    engine::Node* hand = nullptr;
    engine::Node* blocker = nullptr;
    engine::Node* stepNode = nullptr;
};

TEST_F(TutorialStepControllerTest, HandPassesThePathInMoveTimeAndRestarts) {
    // Two straight segments of 300 each, travelled with the default ease (OutQuad: a share
    // 1 - (1 - t)^2 of the path after a share t of the time).
    HandStep* step = MakeStep({{100, 100}, {400, 100}, {400, 400}}, 2.0f);
    // The hand is put on the first point during this call, but becomes visible only with the next
    // frame.
    step->SetupHand();
    EXPECT_EQ(HandPos().x, 100);
    EXPECT_FALSE(hand->ActiveSelf()) << "shown when the tween starts";
    Step();
    EXPECT_TRUE(hand->ActiveSelf());
    // The single Step above already used one frame, so this brings the tween to exactly 1.0 s of
    // 2.0 s.
    Advance(1.0 - 1.0 / 60);
    EXPECT_NEAR(HandPos().x, 400, 1.0);  // t 0.5: 0.75 of 600 = 450 along the path
    EXPECT_NEAR(HandPos().y, 250, 1.0);
    Advance(1.0);
    EXPECT_NEAR(HandPos().y, 400, 1.0) << "one pass in _moveTime";
    // A quarter into the second pass the ease gives 1 - 0.75^2 = 0.4375, and 0.4375 x 600 = 262.5
    // from x = 100.
    Advance(0.5);
    EXPECT_NEAR(HandPos().x, 362.5, 1.0) << "restarted from the first point (t 0.25: 262.5 along)";
    EXPECT_NEAR(HandPos().y, 100, 1.0);
}

TEST_F(TutorialStepControllerTest, OnePointPathKeepsTheHandThere) {
    engine::LogCapture logs;
    HandStep* step = MakeStep({{300, 500}}, 1.0f);
    step->SetupHand();
    // Two and a half passes, so a restart of the zero-length path is covered as well.
    Advance(2.5);
    EXPECT_EQ(HandPos().x, 300);
    EXPECT_EQ(HandPos().y, 500);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TutorialStepControllerTest, BlockerIsUpForExactlyOnePass) {
    // 60 and 45 whole frames of 1/60 s, which is why the tolerance below can be as small as 1e-6.
    for (float moveTime : {1.0f, 0.75f}) {
        SCOPED_TRACE(moveTime);
        HandStep* step = MakeStep({{100, 100}, {400, 100}}, moveTime);
        const double start = engine::Time::time();
        engine::StartTask(step, step->Block());
        EXPECT_TRUE(blocker->ActiveSelf());
        double droppedAt = -1;
        // Bounded at 200 frames. If the blocker never drops, droppedAt stays -1 and the comparison
        // fails.
        for (int i = 0; i < 200 && droppedAt < 0; ++i) {
            Step();
            if (!blocker->ActiveSelf()) droppedAt = engine::Time::time();
        }
        EXPECT_NEAR(droppedAt - start, moveTime, 1e-6);
        engine::Destroy(stepNode);
        Step();
    }
}

TEST_F(TutorialStepControllerTest, DestroyingTheStepStopsTheHand) {
    HandStep* step = MakeStep({{100, 100}, {700, 100}}, 1.0f);
    step->SetupHand();
    Advance(0.3);
    engine::Destroy(stepNode);
    Step();
    // Read after the frame that handles the destruction, at around x = 406. A tween still alive
    // would carry the hand on to about 604 in the next 0.3 s.
    const float x = HandPos().x;
    Advance(0.3);
    EXPECT_EQ(HandPos().x, x);
}

}  // namespace
