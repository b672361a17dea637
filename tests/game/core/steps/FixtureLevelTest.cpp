// The fixture character level, played end to end through the real tool bar, in-level screens and
// finish screen: a drag-onto-target step, a scratch step and a last step with the maze.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/LastStepController.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "tests/game/core/LevelEnv.h"

using Spine = SpineHelper::SpineHelper;

namespace CoreFixture {

// A tool dragged onto a target: tested every frame while held; a hit puts it back and reports.
class DragTool : public DraggableTool {
    ENGINE_COMPONENT(DragTool, "CoreFixture.DragTool")
public:
    engine::Event<> Hit;
    void Fields(engine::FieldVisitor& v) override {
        // The base class's fields are visited first; without this call its own references would
        // not be filled from the data.
        DraggableTool::Fields(v);
        v.Field("_target", _target);
        v.Field("_hand", _hand);
    }
    void OnAppearComplete() override {
        DraggableTool::OnAppearComplete();
        // The hint waits for the tool to finish appearing, so it does not point at a tool that is
        // still moving. The hand is optional, hence the null checks.
        if (_hand) _hand->Show();
    }
    void OnPickedUp() override {
        if (_hand) _hand->Hide();
    }
    void Update() override {
        // Overlap counts only while the player holds the tool; a tool resting on or sliding across
        // the target does nothing.
        if (!_dragDropController || !_dragDropController->IsHeld()) return;
        if (!ItemHelper::IsOverlapping(_rectTransform.Get(), _target.Get(), true)) return;
        // Dragging is switched off and the return requested before Hit goes out, so listeners
        // react to a tool the player no longer controls.
        _dragDropController->SetActive(false);
        _dragDropController->BackToDefaultPosition();
        Hit.Raise();
    }

private:
    engine::Ref<engine::RectTransform> _target;
    engine::Ref<DragTutorialHand> _hand;
};
ENGINE_REGISTER_COMPONENT(CoreFixture::DragTool)

class DragStep : public MorviTransform::StepController {
    ENGINE_COMPONENT(DragStep, "CoreFixture.DragStep")
public:
    void Fields(engine::FieldVisitor& v) override {
        StepController::Fields(v);
        v.Field("_tool", _tool);
    }
    void Play() override {
        // Subscribed before the tool appears, so no hit can come before the listener is in place.
        _tool->Hit.Add(this, &DragStep::OnHit);
        _tool->Appear();
    }

private:
    void OnHit() {
        // Removed on the first hit: a second one would restart "happy" and complete the step
        // twice.
        _tool->Hit.Remove(this, &DragStep::OnHit);
        // The step ends with the one-shot "happy", not with the hit. Its completion loops "idle"
        // and sends the tool out before CompleteStep, which is why the test finds "idle" playing
        // as soon as the slot is Done.
        Spine::OnComplete(
            Spine::SetAnimation(_skeletonGraphic.Get(), "happy", false),
            [this] {
                Spine::SetAnimation(_skeletonGraphic.Get(), "idle", true);
                _tool->Disappear();
                CompleteStep();
            },
            this);
    }
    engine::Ref<DragTool> _tool;
};
ENGINE_REGISTER_COMPONENT(CoreFixture::DragStep)

// A towel that switches its scratch card's input on while held.
class ScratchTool : public DraggableTool {
    ENGINE_COMPONENT(ScratchTool, "CoreFixture.ScratchTool")
public:
    void Fields(engine::FieldVisitor& v) override {
        DraggableTool::Fields(v);
        v.Field("_card", _card);
    }
    // Input is on only between pick-up and drop, so touching the card without the towel does not
    // scratch it.
    void OnPickedUp() override { _card->SetActiveScratch(true); }
    void OnDropped() override { _card->SetActiveScratch(false); }

private:
    engine::Ref<MorviTransform::ScratchCardTool> _card;
};
ENGINE_REGISTER_COMPONENT(CoreFixture::ScratchTool)

class ScratchStep : public MorviTransform::StepController {
    ENGINE_COMPONENT(ScratchStep, "CoreFixture.ScratchStep")
public:
    void Fields(engine::FieldVisitor& v) override {
        StepController::Fields(v);
        v.Field("_tool", _tool);
        v.Field("_card", _card);
    }
    // Paired with the removal in OnDisable: a disabled step ignores the card, and enabling it
    // again does not leave two subscriptions that would complete the step twice.
    void OnEnable() override {
        StepController::OnEnable();
        if (_card) _card->OnScratchComplete.Add(this, &ScratchStep::OnCardDone);
    }
    void OnDisable() override {
        StepController::OnDisable();
        if (_card) _card->OnScratchComplete.Remove(this, &ScratchStep::OnCardDone);
    }
    void Play() override { _tool->Appear(); }

private:
    void OnCardDone() {
        // The towel leaves at once while the step still waits for "happy" to end; unlike DragStep,
        // no "idle" is started afterwards.
        _tool->Disappear();
        Spine::OnComplete(
            Spine::SetAnimation(_skeletonGraphic.Get(), "happy", false), [this] { CompleteStep(); }, this);
    }
    engine::Ref<ScratchTool> _tool;
    engine::Ref<MorviTransform::ScratchCardTool> _card;
};
ENGINE_REGISTER_COMPONENT(CoreFixture::ScratchStep)

// The last step: the maze, then the final animation looped for a fixed time, then done.
class MazeStep : public LastStepController {
    ENGINE_COMPONENT(MazeStep, "CoreFixture.MazeStep")
public:
    // In seconds. The test brackets it: the finish screen is still hidden after 2.45 s and showing
    // 0.1 s later, at 2.55 s.
    static constexpr float kFinalTime = 2.5f;
    void Play() override { ShowMaze(); }
    void OnSolvedMaze() override {
        LastStepController::OnSolvedMaze();
        Spine::SetAnimation(_skeletonGraphic.Get(), "final", true);
        // "final" loops and so has no last frame to wait for; a timed task ends the step instead.
        engine::StartTask(this, Finish());
    }

private:
    engine::Task Finish() {
        co_await FrameWaitHelpers::Wait(this, kFinalTime);
        CompleteStep();
    }
};
ENGINE_REGISTER_COMPONENT(CoreFixture::MazeStep)

}  // namespace CoreFixture

namespace {

using engine::Vector2;
using State = UIItemTool::ToolState;

class FixtureLevelTest : public coretest::LevelEnv {
protected:
    void SetUp() override {
        LevelEnv::SetUp();
        // Sounds and skeleton are registered before BootToLobby receives the level text, so their
        // names are known by the time the level loads.
        for (const char* s : {"core/rub", "core/walk1", "core/walk2", "core/correct", "core/wrong"})
            engine::Assets::AddSound({s, 0.5f, 700.0f, "", ""});
        coretest::RegisterFixtureSkeleton("core/walker", "walker.json");
        ASSERT_TRUE(BootToLobby(coretest::FixtureText("FixtureLevel.json")));
        level = Play();
        // A fatal failure in SetUp makes gtest skip the test body, so tests can use `level`
        // without checking it.
        ASSERT_NE(level, nullptr);
    }
    // Paths are relative to the level's own node, so they still resolve after the finish screen
    // has moved the level under its container.
    engine::Node* Find(const std::string& path) { return level->GetNode().Find(path); }
    Vector2 Centre(const std::string& path) { return support::GameHarness::CentreOf(Find(path)); }
    bool Playing(const char* animation) {
        return Spine::IsPlayingAnimation(Find("Character/Skeleton")->GetComponent<engine::SkeletonView>(),
                                         animation);
    }
    // Rubs the towel over the whole dirt card, row by row.
    void RubTheDirt() {
        engine::Node* dirt = Find("Character/Skeleton/Dirt");
        // Corners 0 and 1 give the vertical span, corners 0 and 2 the horizontal one.
        auto corners = dirt->Transform().GetWorldCorners();
        harness->Press(Centre("Towel"));
        // Rows are 50 apart, from 20 above the bottom edge to at most 30 past the top: for a card
        // from y = 0 to 200 they are 20, 70, 120, 170 and 220. Each sweep overshoots the sides by
        // 30 so that the edges are rubbed too. The press is held throughout, so the way back to
        // the next row scratches as well.
        for (float y = corners[0].y + 20; y <= corners[1].y + 30; y += 50) {
            harness->Move({corners[0].x - 30, y});
            harness->Move({corners[2].x + 30, y});
        }
        harness->Release({corners[2].x + 30, corners[1].y});
    }
    MorviTransform::LevelController* level = nullptr;
};

TEST_F(FixtureLevelTest, PlaysFromPlayLevelToTheFinishScreen) {
    // Created before the first step so that it gathers the log of the whole playthrough, which is
    // checked at the end.
    engine::LogCapture logs;
    harness->StepSeconds(3.6);  // the tool-bar showcase
    ASSERT_TRUE(Screen<UIScreenIngame>()->isShowing);
    TapToStart();

    // Step 0: drag the bandage onto the wound.
    TapSlot(0);
    EXPECT_FALSE(Tools()->isShowing);
    EXPECT_TRUE(Find("Bandage")->ActiveSelf());
    harness->StepSeconds(0.55);  // the slide-in and the zoom-in
    EXPECT_TRUE(Find("DragHint")->ActiveSelf());
    // The hit comes during the drag itself, as DragTool tests for it while held, so "happy" is
    // already playing when this returns.
    harness->Drag(Centre("Bandage"), Centre("Character/Skeleton/Wound"), 12);
    EXPECT_FALSE(Find("DragHint")->ActiveSelf());
    EXPECT_TRUE(Playing("happy"));
    harness->StepUntil([&] { return SlotState(0) == State::Done; }, 120);
    EXPECT_TRUE(Screen<StepCompleteFx>()->isShowing);
    EXPECT_TRUE(Playing("idle"));
    harness->StepSeconds(2.05);
    EXPECT_FALSE(Find("Bandage")->ActiveSelf());  // slid out
    ASSERT_EQ(SlotState(1), State::Unlocked);

    // Step 1: rub the dirt off with the towel.
    harness->StepSeconds(0.5);
    TapSlot(1);
    harness->StepSeconds(0.55);
    auto* card = Find("Character/Skeleton/Dirt")->GetComponent<MorviTransform::ScratchCardTool>();
    RubTheDirt();
    // Completion comes while rubbing, and the card's node is hidden right away, before the step
    // itself is done.
    EXPECT_TRUE(card->IsScratchCompleted());
    EXPECT_FALSE(Find("Character/Skeleton/Dirt")->ActiveSelf());
    harness->StepUntil([&] { return SlotState(1) == State::Done; }, 120);
    harness->StepSeconds(2.05);
    ASSERT_EQ(SlotState(2), State::Unlocked);

    // Step 2: the maze, a wrong path first, then the right one; then the final animation.
    harness->StepSeconds(0.5);
    TapSlot(2);
    // The maze takes the character's place: the skeleton is hidden until the maze is solved.
    EXPECT_TRUE(Find("Maze")->ActiveSelf());
    EXPECT_FALSE(Find("Character/Skeleton")->ActiveSelf());
    harness->StepSeconds(0.45);
    // A wrong path removes only its walker; the maze stays open and the right path can still be
    // tapped without restarting the step.
    harness->Tap(Find("Maze/Wrong/Start"));
    harness->StepSeconds(1.05);
    EXPECT_FALSE(Find("Maze/Wrong/Walker")->ActiveSelf());  // the wrong walker is gone
    EXPECT_TRUE(Find("Maze")->ActiveSelf());
    harness->Tap(Find("Maze/Right/Start"));
    harness->StepUntil([&] { return Find("Character/Skeleton")->ActiveSelf(); }, 200);
    EXPECT_TRUE(Playing("final"));
    EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
    harness->StepSeconds(2.45);
    EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
    harness->StepSeconds(0.1);

    // The finish screen adopts the whole level, without a success overlay for the last step.
    FinishScreen* finish = Screen<FinishScreen>();
    // At 2.55 s after the solve the wait is over, and completing the last step leads straight to
    // the finish screen.
    EXPECT_TRUE(finish->isShowing);
    EXPECT_EQ(level->GetNode().Parent(), &finish->CharacterContainer()->GetNode());
    EXPECT_FLOAT_EQ(level->Transform().localScale().x, 0.8f);
    EXPECT_EQ(SlotState(2), State::Done);
    EXPECT_FALSE(Find("Maze")->ActiveSelf());

    // Nothing went wrong on the way (the ad layer's own "====" trace lines aside).
    std::vector<std::string> unexpected;
    // rfind with position 0 can match only at the start, so "==== x" is skipped while "x ====" is
    // kept and fails the test. Warnings get no such exemption.
    for (const auto& e : logs.Texts(engine::LogLevel::Error))
        if (e.rfind("====", 0) != 0) unexpected.push_back(e);
    EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warn), 0u)
        << ::testing::PrintToString(logs.Texts(engine::LogLevel::Warn));
}

}  // namespace
