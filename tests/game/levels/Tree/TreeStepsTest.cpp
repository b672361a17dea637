// The Tree level's steps on the real game: the held drawing, the candle places, the lighter's
// list order, the broom's sweep and the offer's two branches. Each test plays the level's
// walkthrough up to the step and then acts with the test harness's gestures.

#include <gtest/gtest.h>

#include "engine/anim/SkeletonView.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "game/core/drag/DragDropController.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/levels/Tree/Broom.h"
#include "game/levels/Tree/Candle.h"
#include "game/levels/Tree/CandlePlace.h"
#include "game/levels/Tree/Step1Controller.h"
#include "game/levels/Tree/Step2Controller.h"
#include "game/levels/Tree/Step3Controller.h"
#include "game/levels/Tree/Step5Controller.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;
using MorviTransform::TreeLevel::Broom;
using MorviTransform::TreeLevel::Candle;
using MorviTransform::TreeLevel::CandlePlace;

namespace {

constexpr double kFrame = 1.0 / 60.0;
const std::string kRun = "accept";

class TreeSteps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Tree"); }

    UIItemTool::ToolState SlotState(int slot) { return Screen<UIScreenTools>()->ToolList()[slot]->State(); }
    static Candle* CandleAt(int i) {
        return Level("~/Candles/Candle" + std::to_string(i))->GetComponent<Candle>();
    }
    static CandlePlace* PlaceAt(int i) {
        return Level("~/Ground/Places/Place" + std::to_string(i))->GetComponent<CandlePlace>();
    }
    static engine::SkeletonView* Circle() {
        return Level("~/Ground/MagicCircleDraw")->GetComponent<engine::SkeletonView>();
    }
    static float CircleTime() { return Circle()->AnimationState().GetCurrent(0)->TrackTime(); }
    static bool SoundPlaying(const std::string& clip) {
        auto* s = Level("~/Sound")->GetComponent<engine::AudioSource>();
        return s->isPlaying() && s->clip().name() == clip;
    }
    std::size_t CompletedAgainWarnings() {
        std::size_t n = 0;
        for (const std::string& t : harness->Logs().Texts(engine::LogLevel::Warn))
            if (t.find("completed again") != std::string::npos) ++n;
        return n;
    }
    // Puts a node's pivot at the world position of another node.
    static void MoveOnto(Node* node, Node* target) {
        node->Transform().SetPosition(target->Transform().position());
    }
    // Plays the run up to (and including) the step `count - 1`, then steps until the tool rests.
    void PlayTo(std::size_t count, const std::string& restingTool = "") {
        PlayPrefix(kRun, count);
        if (!restingTool.empty()) StepUntilToolRests(restingTool);
    }
};

// ---- step 1: the held drawing -------------------------------------------------------------------

TEST_F(TreeSteps, DrawingFollowsTheFingerAndCompletesInTheFirstFrameAtFivePointThree) {
    PlayTo(SlotTap(kRun, 0) + 1);
    Node* button = Level("~/DrawButton");
    ASSERT_TRUE(harness->StepUntil([&] { return button->ActiveSelf(); }, 120));
    harness->Step(30);  // the zoom has settled
    // The drawing stands still at 0.2 s until the button is pressed.
    EXPECT_NEAR(CircleTime(), 0.2f, kFrame + 1e-4);
    EXPECT_EQ(Circle()->AnimationState().GetCurrent(0)->TimeScale(), 0.0f);
    EXPECT_TRUE(Level("~/Tutorials/DrawHand")->ActiveSelf());

    const engine::Vector2 at = support::GameHarness::CentreOf(button);
    harness->Press(at);
    EXPECT_FALSE(Level("~/Tutorials/DrawHand")->ActiveSelf());
    EXPECT_TRUE(SoundPlaying("tree/Draw"));
    EXPECT_TRUE(Level("~/Sound")->GetComponent<engine::AudioSource>()->loop());
    harness->StepSeconds(1.0);
    harness->Release(at);
    const float paused = CircleTime();
    EXPECT_NEAR(paused, 1.2f, 3 * kFrame);
    EXPECT_FALSE(Level("~/Sound")->GetComponent<engine::AudioSource>()->isPlaying());
    harness->StepSeconds(1.0);
    EXPECT_FLOAT_EQ(CircleTime(), paused);

    // Pressed again, it resumes from the stored time; the frame that reaches 5.3 s finishes it.
    auto* step = Level("~/Steps/Step1")->GetComponent<MorviTransform::TreeLevel::Step1Controller>();
    harness->Press(at);
    EXPECT_NEAR(CircleTime(), paused, kFrame + 1e-4);
    float before = step->CurrentDrawTrackTime();
    while (button->ActiveSelf()) {
        before = step->CurrentDrawTrackTime();
        ASSERT_LT(before, 6.0f) << "the step never finished";
        harness->Step();
    }
    // The time the step read in the frame before was short of 5.3 s; the one it finished on is not.
    EXPECT_LT(before, 5.3f);
    EXPECT_GE(step->CurrentDrawTrackTime(), 5.3f);
    EXPECT_LT(step->CurrentDrawTrackTime() - before, 2 * kFrame);
    EXPECT_FALSE(Level("~/Sound")->GetComponent<engine::AudioSource>()->isPlaying());

    // Released at once, the circle still plays to its end; 1 s later the step completes.
    harness->Release(at);
    const float released = CircleTime();
    harness->StepSeconds(0.5);
    EXPECT_NEAR(CircleTime(), released + 0.5f, 2 * kFrame);
    EXPECT_NE(SlotState(0), UIItemTool::ToolState::Done);
    harness->StepSeconds(0.5 + 2 * kFrame);
    EXPECT_EQ(SlotState(0), UIItemTool::ToolState::Done);
    EXPECT_FALSE(Level("~/Ground/MagicCircleDraw")->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "idle2");
    EXPECT_TRUE(Faults().empty());
}

// ---- step 2: the candle places ------------------------------------------------------------------

TEST_F(TreeSteps, CandlesAttachWhileHeldReturnWhenDroppedAwayAndFillEachPlaceOnce) {
    PlayTo(SlotTap(kRun, 1) + 1);
    ASSERT_TRUE(harness->StepUntil([&] { return CandleAt(1)->GetDragDropController()->IsEnable(); }, 120));
    harness->Step(2);
    Node* candle1 = Level("~/Candles/Candle1");
    const engine::Vector3 rest = candle1->Transform().position();

    // Dropped away from every place, a candle goes back to the tray.
    const engine::Vector2 from = support::GameHarness::CentreOf(candle1);
    harness->Drag(from, from + engine::Vector2(0, 60), 4);
    harness->Step();
    EXPECT_FLOAT_EQ(candle1->Transform().position().x, rest.x);
    EXPECT_FLOAT_EQ(candle1->Transform().position().y, rest.y);
    EXPECT_FALSE(PlaceAt(1)->IsAttached());

    // Touching a free place while still held, it is attached at once and leaves the finger.
    const engine::Vector2 place = support::GameHarness::CentreOf(Level("~/Ground/Places/Place1"));
    harness->Press(from);
    for (int i = 1; i <= 10 && !PlaceAt(1)->IsAttached(); ++i)
        harness->Move(from + (place - from) * (i / 10.0f));
    EXPECT_TRUE(PlaceAt(1)->IsAttached());
    EXPECT_FALSE(CandleAt(1)->GetDragDropController()->IsHeld());
    EXPECT_FALSE(Level("~/Ground/Places/Place1/Marker")->ActiveSelf());
    harness->Release(place);
    harness->StepSeconds(0.3);
    EXPECT_NEAR(candle1->Transform().position().x, Level("~/Ground/Places/Place1")->Transform().position().x,
                0.5f);

    // A free place moved over the candle that already sits on a place does not take it.
    Node* place2 = Level("~/Ground/Places/Place2");
    const engine::Vector3 place2At = place2->Transform().position();
    MoveOnto(place2, candle1);
    harness->Step(3);
    EXPECT_FALSE(PlaceAt(2)->IsAttached());
    place2->Transform().SetPosition(place2At);

    // The other four; the fifth completes the step once, and a further report changes nothing.
    auto* step = Level("~/Steps/Step2")->GetComponent<MorviTransform::TreeLevel::Step2Controller>();
    for (int i = 2; i <= 5; ++i) {
        MoveOnto(Level("~/Candles/Candle" + std::to_string(i)),
                 Level("~/Ground/Places/Place" + std::to_string(i)));
        harness->Step();
        EXPECT_TRUE(PlaceAt(i)->IsAttached()) << i;
    }
    EXPECT_EQ(step->CandleAttachedCount(), 5);
    PlaceAt(3)->CandleAttached.Raise();
    harness->StepSeconds(1.0 + 2 * kFrame);
    EXPECT_EQ(SlotState(1), UIItemTool::ToolState::Done);
    EXPECT_FALSE(Level("~/CandleTray")->ActiveSelf());
    harness->StepSeconds(1.5);
    EXPECT_EQ(CompletedAgainWarnings(), 0u);
    EXPECT_TRUE(Faults().empty());
}

// ---- step 3: the lighter -------------------------------------------------------------------------

TEST_F(TreeSteps, LighterLightsOnlyTheFirstCandleOfItsListUnderItsHitBox) {
    PlayTo(SlotTap(kRun, 2) + 1, "~/Tools/Lighter");
    Node* hitBox = Level("~/Tools/Lighter/HitBox");
    // Candles 2 and 4 both under the hit box: only candle 2, earlier in the list, lights, and
    // it stays the only one while both stay there.
    struct Case {
        std::vector<int> under;
        std::vector<int> lit;  // after a few physics steps
    };
    const std::vector<Case> cases = {{{4, 2}, {2}}, {{4}, {2, 4}}};
    for (const Case& c : cases) {
        std::vector<engine::Vector3> was;
        for (int i : c.under) {
            Node* n = Level("~/Candles/Candle" + std::to_string(i));
            was.push_back(n->Transform().position());
            n->Transform().SetPosition(hitBox->Transform().position());
        }
        harness->Step(3);
        for (int i = 1; i <= 5; ++i) {
            const bool expected = std::find(c.lit.begin(), c.lit.end(), i) != c.lit.end();
            EXPECT_EQ(CandleAt(i)->IsLightUp(), expected) << "candle " << i;
            EXPECT_EQ(Level("~/Candles/Candle" + std::to_string(i) + "/Fire")->ActiveSelf(), expected) << i;
        }
        for (std::size_t k = 0; k < c.under.size(); ++k)
            Level("~/Candles/Candle" + std::to_string(c.under[k]))->Transform().SetPosition(was[k]);
    }
    EXPECT_EQ(PlaysOf("tree/FireUp").size(), 2u);
    auto* step = Level("~/Steps/Step3")->GetComponent<MorviTransform::TreeLevel::Step3Controller>();
    EXPECT_EQ(step->CandleLightUpCount(), 2);
    EXPECT_TRUE(Faults().empty());
}

// ---- step 5: the broom, the offer and its branches --------------------------------------------

TEST_F(TreeSteps, BroomClearsEveryCandleUnderItsHeadAndTheFifthBringsTheOffer) {
    PlayTo(SlotTap(kRun, 4) + 1, "~/Tools/Broom");
    auto* broom = Level("~/Tools/Broom")->GetComponent<Broom>();
    EXPECT_EQ(broom->CurrentMode(), Broom::Mode::ClearCandles);
    const engine::Vector3 rest = broom->Transform().position();
    Node* head = Level("~/Tools/Broom/Head");

    // Three candles under the head are cleared in the same physics step.
    for (int i : {1, 2, 3}) MoveOnto(Level("~/Candles/Candle" + std::to_string(i)), head);
    harness->Step();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(CandleAt(i)->IsClean(), i <= 3) << i;

    // The last two while the broom is held away from its rest: the fifth puts it back at once and
    // the offer opens 0.5 s later.
    const engine::Vector2 grip = support::GameHarness::CentreOf(Level("~/Tools/Broom"));
    harness->Press(grip);
    harness->Move(grip + engine::Vector2(-200, 100));
    harness->Move(grip + engine::Vector2(-400, 200));
    for (int i : {4, 5}) MoveOnto(Level("~/Candles/Candle" + std::to_string(i)), head);
    harness->Step();
    EXPECT_TRUE(CandleAt(5)->IsClean());
    const double fifth = engine::Time::time();
    EXPECT_FLOAT_EQ(broom->Transform().position().x, rest.x);
    EXPECT_FALSE(broom->GetDragDropController()->IsEnable());
    harness->Release(grip);
    auto* ads = Screen<UIScreenAdsTool>();
    ASSERT_TRUE(harness->StepUntil([&] { return ads->isShowing; }, 60));
    EXPECT_NEAR(engine::Time::time() - fifth, 0.5, 2 * kFrame);
    EXPECT_EQ(ads->ItemImage()->sprite().name, "tree/offer_circle");
    EXPECT_TRUE(Faults().empty());
}

TEST_F(TreeSteps, AcceptedTheBroomScratchesOnlyWhileHeldAndTheMazeWaitsForTheCard) {
    const std::size_t offer = SlotTap(kRun, 4) + 6;  // the slot tap, five sweeps, the offer
    PlayTo(offer + 1);
    auto* broom = Level("~/Tools/Broom")->GetComponent<Broom>();
    auto* card = Level("~/Ground/MagicCircle")->GetComponent<MorviTransform::ScratchCardTool>();
    auto* broomView = Level("~/Tools/Broom/Skeleton")->GetComponent<engine::SkeletonView>();
    EXPECT_EQ(broom->CurrentMode(), Broom::Mode::ClearMagicCircle);
    EXPECT_TRUE(broom->GetDragDropController()->IsEnable());

    // Held, the broom animates; dropped away from the circle, it pauses and the card stays.
    const engine::Vector2 grip = support::GameHarness::CentreOf(Level("~/Tools/Broom"));
    harness->Press(grip);
    harness->Move(grip + engine::Vector2(-20, 0));
    harness->Step(5);
    EXPECT_EQ(broomView->AnimationState().GetCurrent(0)->TimeScale(), 1.0f);
    harness->Release(grip + engine::Vector2(-20, 0));
    EXPECT_EQ(broomView->AnimationState().GetCurrent(0)->TimeScale(), 0.0f);

    // Dropped, rubbing the circle by hand erases nothing: the scratch input is off.
    const float progress = card->PreviousProgress();
    const engine::Vector2 c = support::GameHarness::CentreOf(Level("~/Ground/MagicCircle"));
    harness->Drag(c + engine::Vector2(-300, 0), c + engine::Vector2(300, 0), 20);
    harness->Step(5);
    EXPECT_FLOAT_EQ(card->PreviousProgress(), progress);
    harness->StepSeconds(3);
    EXPECT_FALSE(Level("~/Maze")->ActiveSelf());
    EXPECT_FALSE(card->IsScratchCompleted());
    EXPECT_TRUE(Faults().empty());
}

TEST_F(TreeSteps, RefusedTheMazeComesOneSecondAfterTheBroomLeavesAndTheCircleStays) {
    const std::string run = "refuse";
    PlayPrefix(run, SlotTap(run, 4) + 6);  // up to the offer
    auto* ads = Screen<UIScreenAdsTool>();
    ASSERT_TRUE(harness->StepUntil(
        [&] { return ads->isShowing && ads->CloseButton()->GetNode().ActiveInHierarchy(); }, 60 * 5));
    harness->Tap(&ads->CloseButton()->GetNode());
    auto* broom = Level("~/Tools/Broom")->GetComponent<Broom>();
    ASSERT_TRUE(harness->StepUntil([&] { return !broom->IsEnabled(); }, 10));
    const double left = engine::Time::time();
    EXPECT_EQ(broom->CurrentMode(), Broom::Mode::None);
    ASSERT_TRUE(harness->StepUntil([&] { return Level("~/Maze")->ActiveSelf(); }, 120));
    EXPECT_NEAR(engine::Time::time() - left, 1.0, 2 * kFrame);
    EXPECT_FALSE(Level("~/Character/Skeleton")->ActiveSelf());
    EXPECT_TRUE(Level("~/Ground/MagicCircle")->ActiveSelf());
    EXPECT_FALSE(
        Level("~/Ground/MagicCircle")->GetComponent<MorviTransform::ScratchCardTool>()->IsScratchCompleted());
    EXPECT_TRUE(Faults().empty());
}

// ---- steps 3 and 5 act once, at the fifth candle ------------------------------------------------

TEST_F(TreeSteps, LightingAndSweepingActOnceAtTheFifthCandleWhateverFollows) {
    struct Case {
        int slot;
        const char* tool;
        bool sweep;  // step 5 sweeps; step 3 lights
    };
    const std::vector<Case> cases = {{2, "~/Tools/Lighter", false}, {4, "~/Tools/Broom", true}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        if (!first) Reboot();
        first = false;
        PlayTo(SlotTap(kRun, c.slot) + 1, c.tool);
        auto* ads = Screen<UIScreenAdsTool>();
        int offers = 0;
        bool showing = false;
        auto act = [&](int i) {
            if (c.sweep)
                CandleAt(i)->Clear();
            else
                CandleAt(i)->LightUp();
        };
        for (int i = 1; i <= 4; ++i) act(i);
        harness->StepSeconds(1.5);
        EXPECT_NE(SlotState(c.slot), UIItemTool::ToolState::Done) << "four candles do not finish the step";
        EXPECT_FALSE(ads->isShowing);
        act(5);
        auto stepCounting = [&](double seconds) {
            for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
                harness->Step();
                if (ads->isShowing && !showing) ++offers;
                showing = ads->isShowing;
            }
        };
        stepCounting(1.5);
        if (c.sweep) {
            EXPECT_EQ(offers, 1);
            ads->OnHide();  // as an answer does
        } else {
            EXPECT_EQ(SlotState(c.slot), UIItemTool::ToolState::Done);
            EXPECT_FALSE(Level(c.tool)->ActiveSelf()) << "the lighter has left";
        }
        // Reports after the fifth (a candle raising its event again) change nothing.
        for (int extra = 0; extra < 2; ++extra) {
            if (c.sweep)
                CandleAt(5)->ClearEvent.Raise();
            else
                CandleAt(5)->LightUpEvent.Raise();
        }
        stepCounting(2.0);
        EXPECT_EQ(offers, c.sweep ? 1 : 0);
        EXPECT_EQ(CompletedAgainWarnings(), 0u);
        EXPECT_TRUE(Faults().empty());
    }
}

}  // namespace
