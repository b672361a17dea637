/*
 * Runs an Animator inside a real world, frame by frame, and checks which state it is in, which
 * methods its timed keys call and how its curves change the node. The receiver sits on the same
 * node as the animator, offers its methods by name and records each call. The fixture gives the
 * animator a looping default state, a one-shot with keys and a scale curve, and a looping state
 * with one key. Tests switch states with Play and move time only through whole world frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Receives animation events through methods registered by name.
class TapeReceiver : public Component {
public:
    // Also records whether the call came during the world's animation phase: the comparison turns
    // into 1 or 0, so "cut@1" means it did.
    void OnTapCutTrigger() {
        calls.push_back("cut@" + std::to_string(World::Get().CurrentPhase() == Phase::Animation));
    }
    void OnCount(int n) { calls.push_back("count " + std::to_string(n)); }
    // Keys find their methods through these names, so a method left out here would not be called
    // and would only log an error.
    void Fields(FieldVisitor& v) override {
        v.Method("OnTapCutTrigger", &TapeReceiver::OnTapCutTrigger);
        v.Method("OnCount", &TapeReceiver::OnCount);
    }
    std::vector<std::string> calls;
};

class AnimatorTest : public ::testing::Test {
public:
    void SetUp() override {
        // The world is shared by the whole process, so it is reset before and after each test to
        // keep nodes from leaking between them.
        World::Get().Reset();
        scene = World::Get().CreateScene("Test");
        Node* n = scene->CreateRoot("Tape");
        receiver = n->AddComponent<TapeReceiver>();
        animator = n->AddComponent<Animator>();
        AnimatorStateData idle{"Idle", 1.0f, true, 1, {}, {}};
        AnimatorStateData tape{"GetTape", 1.0f, false, 1, {}, {}};
        // The keys are listed out of time order, yet the one at 0 is expected to fire first.
        tape.events = {{0.5f, "OnTapCutTrigger"}, {0.0f, "OnCount", 7}};
        // Scale x goes from 1 to 2 over the 1 s state, so it is 1.5 at the half-way check.
        tape.curves = {{"scale", {{0, {1, 1, 1}}, {1.0f, {2, 2, 1}}}}};
        AnimatorStateData spin{"Spin", 0.5f, true, 1, {{0.25f, "OnCount", 1}}, {}};
        animator->SetStates({idle, tape, spin}, "Idle");
    }
    void TearDown() override { World::Get().Reset(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) World::Get().Frame(1.0 / 60.0);
    }
    Scene* scene = nullptr;
    TapeReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlayRunsAStateFiringItsMarkedMethodsAndHoldsTheLastFrame) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->Play("GetTape");
    Step(1);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"count 7"}));  // the key at 0, in the first advance
    Step(29);
    EXPECT_EQ(receiver->calls.back(), "cut@1");  // at 0.5 s, inside the animation phase
    EXPECT_NEAR(animator->Transform().localScale().x, 1.5f, 1e-3);
    Step(60);
    EXPECT_EQ(receiver->calls.size(), 2u);
    EXPECT_TRUE(animator->IsFinished());
    // 90 frames of a 1 s state give 1.5: normalized time runs on past the end, while the pose
    // stays on the last frame.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-3);
    EXPECT_FLOAT_EQ(animator->Transform().localScale().x, 2.0f);  // last frame held
}

TEST_F(AnimatorTest, PlayRestartsAtZeroAndLoopsFireEveryLoop) {
    animator->Play("Spin");
    Step(60);  // two loops of 0.5 s
    // One call per loop, from the keys passed at 0.25 s and 0.75 s.
    EXPECT_EQ(receiver->calls.size(), 2u);
    animator->Play("GetTape");
    Step(15);
    animator->Play("GetTape");  // again from 0: the key at 0 fires again
    Step(1);
    EXPECT_EQ(std::count(receiver->calls.begin(), receiver->calls.end(), "count 7"), 2);
    EXPECT_NEAR(animator->StateTime(), 1.0 / 60.0, 1e-6);
}

TEST_F(AnimatorTest, DisablingFreezesAndEnablingContinues) {
    animator->Play("GetTape");
    Step(15);
    animator->SetEnabled(false);
    Step(60);
    // Only the 15 frames before disabling count, 15 / 60 = 0.25 s; playback later resumes from
    // there and reaches the key at 0.5 s.
    EXPECT_NEAR(animator->StateTime(), 0.25, 1e-4);
    EXPECT_EQ(receiver->calls.size(), 1u);
    animator->SetEnabled(true);
    Step(15);
    EXPECT_NEAR(animator->StateTime(), 0.5, 1e-4);
    EXPECT_EQ(receiver->calls.back(), "cut@1");
    animator->GetNode().SetActive(false);  // hidden: frozen too
    Step(30);
    EXPECT_NEAR(animator->StateTime(), 0.5, 1e-4);
}

TEST_F(AnimatorTest, ResetUnknownStatesAndMissingReceivers) {
    animator->Play("GetTape");
    Step(10);
    animator->Reset();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->StateTime(), 0);
    LogCapture cap;
    animator->Play("Cut");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Cut"));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // A marked method nobody registered: logged once, not every loop.
    animator->SetStates({{"Loop", 0.1f, true, 1, {{0.05f, "Nobody"}}, {}}}, "Loop");
    // Half a second covers about five loops of 0.1 s. The total of 2 below is the earlier "Cut"
    // error plus a single one for "Nobody".
    Step(30);
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Nobody"));
}

TEST_F(AnimatorTest, ParametersAndClipsAreData) {
    animator->SetStates({{"A", 1, false, 1, {}, {}}, {"B", 1, false, 1, {}, {}}});
    EXPECT_EQ(animator->ClipNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(animator->CurrentStateName(), "A");  // no default named: the first
    EXPECT_FALSE(animator->HasParameterOfType("Open", AnimatorParameterType::Bool));
    LogCapture cap;
    animator->SetBool("Open", true);
    // Setting an undeclared parameter logs an error and does not create it.
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
}

}  // namespace
