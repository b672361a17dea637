/*
 * Boots a level made from JSON with n placeholder steps and walks it on the harness clock,
 * checking what the player sees and when. Start brings the level up and notes the time; the steps
 * append their starts and plays to one shared record list, which Count and TimeOf search. A walk
 * runs in a fixed order: let the 3.5 s showcase pass, call TapToStart, tap the slot of the current
 * step, then complete that step by hand. Completion leads after 2 s to the next step, or at once
 * to the finish screen. The later tests break this order by destroying the level, tapping a wrong
 * slot or completing twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/steps/StepController.h"
#include "tests/game/core/LevelEnv.h"

namespace CoreFixture {

// A placeholder step: it records when it starts and plays; the test completes it.
class TestStep : public MorviTransform::StepController {
    ENGINE_COMPONENT(TestStep, "CoreFixture.TestStep")
public:
    struct Record {
        std::string what;
        int step;
        double time;
    };
    // One list for all instances, so that records outlive the steps that made them and can be read
    // after the level is destroyed. Being static, it also survives from test to test, so SetUp has
    // to clear it.
    static inline std::vector<Record> records;

    // The base start runs first and the record follows, so a "start" entry means that the base
    // call has returned.
    void StartStep() override {
        StepController::StartStep();
        records.push_back({"start", _stepIndex, engine::Time::time()});
    }
    // Does not call the base and does not complete the step: it stays open until the test calls
    // CompleteStep.
    void Play() override { records.push_back({"play", _stepIndex, engine::Time::time()}); }
};
ENGINE_REGISTER_COMPONENT(CoreFixture::TestStep)

}  // namespace CoreFixture

namespace {

using CoreFixture::TestStep;
using State = UIItemTool::ToolState;

// A level of n placeholder steps around a character.
std::string StepWalkLevel(int n) {
    std::string steps, refs;
    for (int i = 0; i < n; ++i) {
        // The separator goes in front of every entry but the first, since JSON allows no trailing
        // comma.
        if (i) steps += ",", refs += ",";
        steps += R"({ "name": "Step)" + std::to_string(i) +
                 R"(", "components": [ { "type": "CoreFixture.TestStep" } ] })";
        // References are scene paths, so they must match the "Steps" node and the step names
        // below. For n = 2 this gives "@/Steps/Step0","@/Steps/Step1", and the order of the list
        // is the order of the walk.
        refs += "\"@/Steps/Step" + std::to_string(i) + "\"";
    }
    return R"({ "name": "StepWalkLevel",
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0] },
      "components": [ { "type": "MorviTransform.LevelController", "_characterContainer": "@/Character",
                        "_skeletonGraphic": "@/Character/Skeleton", "_stepControllers": [)" +
           refs + R"(] } ],
      "children": [
        { "name": "Character", "rect": { "pos": [0, 100], "size": [800, 1100] },
          "children": [ { "name": "Skeleton", "rect": { "pos": [0, 0], "size": [600, 900] },
                          "components": [ { "type": "Spine.Unity.SkeletonGraphic", "skeletonDataAsset": "core/character",
                                            "startingAnimation": "idle", "startingLoop": true } ] } ] },
        { "name": "Steps", "children": [ )" +
           steps + R"( ] } ] })";
}

class StepWalkTest : public coretest::LevelEnv {
protected:
    void SetUp() override {
        LevelEnv::SetUp();
        TestStep::records.clear();
    }
    // Returns null when the level did not come up, after a failed expectation. Found steps are
    // appended to the steps member, so a test that starts more than one level must clear it in
    // between.
    MorviTransform::LevelController* Start(int n) {
        EXPECT_TRUE(BootToLobby(StepWalkLevel(n)));
        auto* level = Play();
        EXPECT_NE(level, nullptr);
        if (!level) return nullptr;
        // Taken right after Play returns, so the times from TimeOf count from the beginning of the
        // showcase.
        startTime = Now();
        levelRef = level;
        for (int i = 0; i < n; ++i)
            steps.push_back(
                level->GetNode().Find("Steps/Step" + std::to_string(i))->GetComponent<TestStep>());
        return level;
    }
    int Count(const std::string& what, int step) const {
        int c = 0;
        for (auto& r : TestStep::records)
            if (r.what == what && r.step == step) ++c;
        return c;
    }
    // Time of the first matching record in seconds since Start, or -1 when there is none, which no
    // real record can give as time runs forward.
    double TimeOf(const std::string& what, int step) const {
        for (auto& r : TestStep::records)
            if (r.what == what && r.step == step) return r.time - startTime;
        return -1;
    }
    engine::Node* Container() { return levelRef->GetNode().Find("Character"); }
    engine::Node* Skeleton() { return levelRef->GetNode().Find("Character/Skeleton"); }

    double startTime = 0;
    // Turns false once the level is destroyed, which lets a test check for that without touching a
    // dead pointer.
    engine::Ref<MorviTransform::LevelController> levelRef;
    // Plain pointers into the level's nodes: they must not be used after the level is gone.
    std::vector<TestStep*> steps;
};

TEST_F(StepWalkTest, ShowcaseThenTheInLevelScreenTheHandAndStepZero) {
    Start(2);
    // Every slot locked while the bar slides in and punches its five slots: 0.5 + 5 x 0.6 s.
    harness->StepSeconds(3.45);
    EXPECT_FALSE(Screen<UIScreenIngame>()->isShowing);
    EXPECT_EQ(Count("start", 0), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SlotState(i), State::Locked);
    // 3.45 + 0.1 = 3.55 s, so the end of the showcase at 3.5 s falls between the two groups of
    // checks.
    harness->StepSeconds(0.1);
    EXPECT_TRUE(Screen<UIScreenIngame>()->isShowing);
    EXPECT_TRUE(Tools()->HandTutorial()->GetNode().ActiveSelf());
    // The tolerance is two frames of 1/60 s, because a start can only fall on a frame.
    EXPECT_NEAR(TimeOf("start", 0), 3.5, 2.0 / 60);
    EXPECT_EQ(SlotState(0), State::Unlocked);
    EXPECT_EQ(SlotState(1), State::Locked);
    EXPECT_TRUE(Tools()->isShowing);
}

TEST_F(StepWalkTest, WalksOneTwoAndFiveSteps) {
    for (int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        // The framework has already run SetUp once for this test, so every pass first takes that
        // environment down and builds a new one. The step pointers of the previous level are
        // dropped with it.
        TearDown();
        SetUp();
        steps.clear();
        auto* level = Start(n);
        ASSERT_NE(level, nullptr);
        harness->StepSeconds(3.6);
        TapToStart();
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(SlotState(i), State::Unlocked);
            // The bar has five slots, so the last step of the five-step level has no following
            // slot to look at.
            if (i + 1 < 5) {
                EXPECT_EQ(SlotState(i + 1), State::Locked);
            }
            harness->StepSeconds(0.6);  // the bar's slide-in and the zoom-out
            EXPECT_FLOAT_EQ(Container()->Transform().localScale().x, 1.0f);
            EXPECT_FLOAT_EQ(Skeleton()->Transform().anchoredPosition().y, 0);
            TapSlot(i);
            ASSERT_EQ(Count("play", i), 1);
            EXPECT_FALSE(Tools()->isShowing);
            // Long enough for the zoom-in to end: container scale 1.1 and skeleton raised by 100,
            // against 1 and 0 before the tap.
            harness->StepSeconds(0.4);
            EXPECT_FLOAT_EQ(Container()->Transform().localScale().x, 1.1f);
            EXPECT_FLOAT_EQ(Skeleton()->Transform().anchoredPosition().y, 100);

            double completed = Now();
            steps[i]->CompleteStep();
            EXPECT_EQ(SlotState(i), State::Done);
            if (i + 1 == n) {
                // The last step: the finish screen at once, no success overlay.
                EXPECT_TRUE(Screen<FinishScreen>()->isShowing);
                EXPECT_FALSE(Screen<StepCompleteFx>()->isShowing);
                // The level itself moves under the finish screen's container, where it gets a new
                // scale and position.
                EXPECT_EQ(level->GetNode().Parent(),
                          &Screen<FinishScreen>()->CharacterContainer()->GetNode());
                EXPECT_FLOAT_EQ(level->Transform().localScale().x, 0.8f);
                EXPECT_EQ(level->Transform().anchoredPosition(), (engine::Vector2{0, -600}));
                break;
            }
            EXPECT_TRUE(Screen<StepCompleteFx>()->isShowing);
            EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
            // Stops 0.05 s short of the 2 s hand-over, to show that the next step does not start
            // early. StepUntil then finds the exact frame, with 10 as its limit so that a missing
            // start cannot hang the test.
            harness->StepSeconds(1.95);
            EXPECT_EQ(Count("start", i + 1), 0);
            harness->StepUntil([&] { return Count("start", i + 1) == 1; }, 10);
            EXPECT_NEAR(Now() - completed, 2.0, 1.5 / 60);
            EXPECT_EQ(level->CurrentStepIndex(), i + 1);
            EXPECT_TRUE(Tools()->isShowing);
        }
        for (int i = 0; i < n; ++i) EXPECT_EQ(Count("play", i), 1);
    }
}

TEST_F(StepWalkTest, DestroyingTheLevelDuringTheShowcaseStartsNothing) {
    Start(2);
    harness->StepSeconds(2.0);
    // Destroyed at 2.0 s of 3.5 s. The 3 s that follow run past the point where the screen, the
    // hand and step 0 would have appeared.
    engine::Destroy(&levelRef->GetNode());
    harness->StepSeconds(3.0);
    EXPECT_FALSE(Screen<UIScreenIngame>()->isShowing);
    EXPECT_FALSE(Tools()->HandTutorial()->GetNode().ActiveSelf());
    EXPECT_TRUE(TestStep::records.empty());
    EXPECT_EQ(SlotState(0), State::Locked);
}

TEST_F(StepWalkTest, DestroyingTheLevelDuringTheHandOverNeverStartsTheNextStep) {
    Start(2);
    harness->StepSeconds(3.6);
    TapToStart();
    TapSlot(0);
    steps[0]->CompleteStep();
    // Half of the 2 s hand-over. The 2 s after the lobby call then cover the moment at which step
    // 1 would have started.
    harness->StepSeconds(1.0);
    GameManager* gm = GameManager::Instance();
    // The task is hosted by the game manager and not by the level, because the level is destroyed
    // on the way to the lobby.
    engine::StartTask(gm, gm->GoLobby());
    harness->StepSeconds(2.0);
    EXPECT_EQ(Count("start", 1), 0);
    EXPECT_FALSE(levelRef);
    EXPECT_FALSE(Screen<StepCompleteFx>()->isShowing);
}

TEST_F(StepWalkTest, OnlyTheMatchingStepPlaysATap) {
    Start(2);
    harness->StepSeconds(3.6);
    TapToStart();
    TapSlot(1);  // locked: the bar does not pass it on
    EXPECT_EQ(Count("play", 1), 0);
    // Raising the event directly goes around the bar and its locks, so the steps themselves have
    // to ignore an id that is not theirs.
    UIScreenTools::OnToolClick.Raise(4);  // a slot id no step has
    EXPECT_TRUE(Tools()->isShowing);
    EXPECT_TRUE(TestStep::records.size() == 1);  // only step 0's start
    TapSlot(0);
    EXPECT_EQ(Count("play", 0), 1);
    EXPECT_EQ(Count("play", 1), 0);
}

TEST_F(StepWalkTest, ASecondCompleteStepIsLoggedAndIgnored) {
    // Three steps, so that a double advance would have a step 2 to land on.
    auto* level = Start(3);
    harness->StepSeconds(3.6);
    TapToStart();
    TapSlot(0);
    engine::LogCapture logs;
    steps[0]->CompleteStep();
    steps[0]->CompleteStep();
    EXPECT_EQ(logs.Count(engine::LogLevel::Warn), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warn, "completed again"));
    harness->StepSeconds(2.1);
    EXPECT_EQ(level->CurrentStepIndex(), 1);  // not skipped to step 2
    EXPECT_EQ(Count("start", 1), 1);
    EXPECT_EQ(Count("start", 2), 0);
    // 4.1 s after the completion, a second hand-over queued behind the first would have shown up
    // as a start of step 2.
    harness->StepSeconds(2.0);
    EXPECT_EQ(Count("start", 2), 0);
}

}  // namespace
