// The Navi level's steps on the real game: the straw's spots in any order with the dirty water
// growing per event, the bird's crossings and the lemon's fall, the thorns' timer, the chainsaw
// and blowtorch thresholds, the two-group rule of the blowtorch template and a level left during
// the offer or the ending. Each test plays the level's walkthrough up to the step and then acts
// with the test harness's gestures.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/data/Templates.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/dragface/ScratchCards.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Navi/BirdController.h"
#include "game/levels/Navi/BlowtorchStepController.h"
#include "game/levels/Navi/ChainsawStepController.h"
#include "game/levels/Navi/LemonStepController.h"
#include "game/levels/Navi/StrawStepController.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/game/levels/LevelStepsTest.h"

using engine::Node;
using MorviTransform::Navi::LemonStep::LemonState;
using State = leveltest::LevelStepsTest::State;
using leveltest::kFrame;

namespace {

// Prefix of every path to a node under the character's skeleton. The tests append the node's own
// name, so the nodes of the jars, tools and birds, which stand outside the skeleton, are spelled
// out in full instead.
const std::string k = "~/Character/Skeleton/";

// Adds the Navi lookups to the shared walkthrough fixture. Each helper finds its node again at
// every call instead of keeping a pointer, so it can still be used after FreshRun has started the
// level over within one test.
class NaviSteps : public leveltest::LevelStepsTest {
public:
    void SetUp() override { UseLevel("Navi"); }

    // Gives the scratch surface of a thorn so that a test can set the erased share directly rather
    // than rubbing over it.
    static engine::ScratchSurface* Card(const std::string& name) {
        return Level(k + name)->GetComponent<engine::ScratchSurface>();
    }
    // Reads the x scale only. Tests take it before and after a step and compare the two, so they
    // depend on the growth and not on the scale the scene starts with.
    static float WaterScale(const char* jar) {
        return Level(std::string("~/Background/") + jar + "/Water")->Transform().localScale().x;
    }
    MorviTransform::Navi::LemonStep::BirdController* Birds() {
        return Level("~/Birds")->GetComponent<MorviTransform::Navi::LemonStep::BirdController>();
    }
};

// Follows one spot from touch to completion, then the other. The touched spot is the second in the
// list, which shows that position and not list order decides. The slot has to stay unlocked after
// the first spot and become done after the second.
TEST_F(NaviSteps, StrawTakesTheSpotItTouchesFirstAndEachWaterEventGrowsThatSpotsWater) {
    // The added 1 makes the played prefix end after the tap on the slot, not just before it, so
    // the step is already open when the wait for its tool begins.
    PlayPrefix("accept", SlotTap("accept", 0) + 1);
    StepUntilDraggable("~/Tools/Straw");
    // Both scales are read before the drag because each water event adds to the scale found at
    // that moment. The right jar is later expected at its start plus 2 * 0.4 = 0.8, the left one
    // unchanged.
    const float left = WaterScale("JarL"), right = WaterScale("JarR");
    // The right eye is second in the list: it is taken all the same.
    harness->Drag(Centre("~/Tools/Straw/Tip"), Centre(k + "EyeSpotR"), 20);
    auto* straw =
        Level("~/Steps/Step1")->GetComponent<MorviTransform::Navi::StrawStep::StrawStepController>();
    // An assertion that ends the test, since the next line reads through this pointer.
    ASSERT_NE(straw->CurrentDirtyInfor(), nullptr);
    EXPECT_EQ(straw->CurrentDirtyInfor()->RemoveAnimationName, "straw_eyeR");
    harness->StepSeconds(0.3);
    EXPECT_FALSE(Shown(k + "GunkR")) << "the dirt goes when the straw settles";
    EXPECT_TRUE(Shown(k + "GunkL"));
    EXPECT_FALSE(Shown("~/Tools/Straw"));
    EXPECT_EQ(CurrentAnimation(), "straw_eyeR");
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "idle_clean_eyeR"; }, 240));
    // Two "water" events, each from the scale the water had then.
    EXPECT_NEAR(WaterScale("JarR"), right + 2 * 0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(WaterScale("JarL"), left);
    // A finished spot moves from the pending list to the done list. With two spots at the start,
    // one entry in each list means that nothing was lost or entered twice.
    ASSERT_EQ(straw->DoneList().size(), 1u);
    ASSERT_EQ(straw->RectDirtyInforList().size(), 1u);
    EXPECT_EQ(straw->RectDirtyInforList()[0].RemoveAnimationName, "straw_eyeL");
    EXPECT_EQ(SlotState(0), State::Unlocked) << "a spot is left";

    // The straw comes back without the hand; the done spot does not take it again.
    StepUntilDraggable("~/Tools/Straw");
    EXPECT_FALSE(Shown("~/Hands/StrawHand"));
    EXPECT_FLOAT_EQ(Level("~/Tools/Straw")->Transform().localScale().x, 1.0f);
    // Aims at the spot that is already done. No spot may become current and the straw has to
    // remain on screen, otherwise the last spot could not be reached with it.
    harness->Drag(Centre("~/Tools/Straw/Tip"), Centre(k + "EyeSpotR"), 20);
    harness->StepSeconds(0.4);
    EXPECT_EQ(straw->CurrentDirtyInfor(), nullptr);
    EXPECT_TRUE(Shown("~/Tools/Straw"));
    harness->Drag(Centre("~/Tools/Straw/Tip"), Centre(k + "EyeSpotL"), 20);
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(0) == State::Done; }, 300));
    EXPECT_EQ(CurrentAnimation(), "idle_clean_eyeL");
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list here. The same holds for the other tests that end this way.
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// Plays two crossings: one with a lemon dropped too early, one with a drop over the mouth. The
// lemon's state carries the rule of one lemon per crossing: Drop, then DropDone until the crossing
// ends, then InBird again, or Eaten, which ends the flights.
TEST_F(NaviSteps, BirdCrossesRightFirstAndTheLemonFallsOncePerCrossing) {
    PlayPrefix("accept", SlotTap("accept", 1) + 1);
    auto* birds = Birds();
    ASSERT_NE(birds, nullptr);
    auto* lemon = birds->GetLemon();
    ASSERT_TRUE(harness->StepUntil([&] { return birds->IsFlying(); }, 120));
    harness->StepSeconds(0.3);
    EXPECT_TRUE(birds->IsFlyingFromLeft()) << "the first crossing goes to the right";
    EXPECT_TRUE(Shown("~/Birds/Bird/FacingRight"));
    EXPECT_FALSE(Shown("~/Birds/Bird/FacingLeft"));
    EXPECT_TRUE(Shown("~/Birds/Hint"));
    // The position is compared across a single frame, so the check covers the direction of flight
    // and not its speed.
    const float startX = Centre("~/Birds/Bird").x;
    harness->Step();
    EXPECT_GT(Centre("~/Birds/Bird").x, startX);

    // A drop far from the mouth misses; taps while it falls and after the miss do nothing.
    harness->Tap(Centre("~/Birds/Bird"));
    EXPECT_EQ(lemon->State(), LemonState::Drop);
    EXPECT_FALSE(Shown("~/Birds/Hint")) << "the first tap hides the hint";
    // Taken just after the tap. The bird flies on while the lemon falls, so an unchanged x at the
    // end shows that the lemon no longer moves with the bird.
    const float fallX = Centre("~/Birds/Lemon").x;
    harness->Tap(Centre("~/Birds/Bird"));
    EXPECT_EQ(lemon->State(), LemonState::Drop);
    ASSERT_TRUE(harness->StepUntil([&] { return lemon->State() == LemonState::DropDone; }, 60));
    EXPECT_NEAR(Centre("~/Birds/Lemon").x, fallX, 1e-3f) << "straight down";
    harness->Tap(Centre("~/Birds/Bird"));
    EXPECT_EQ(lemon->State(), LemonState::DropDone) << "no second lemon in one crossing";
    EXPECT_EQ(CurrentAnimation(), "eat1");

    // The crossing ends: back the other way with the lemon on the other leg.
    ASSERT_TRUE(harness->StepUntil([&] { return lemon->State() == LemonState::InBird; }, 150));
    EXPECT_FALSE(birds->IsFlyingFromLeft());
    EXPECT_TRUE(Shown("~/Birds/Bird/FacingLeft"));
    EXPECT_TRUE(Shown("~/Birds/Bird/LegRight/Lemon"));

    // Over the mouth: eaten at the first overlap, well before the fall would end.
    ASSERT_TRUE(harness->StepUntil(
        [&] { return std::fabs(Centre("~/Birds/Bird").x - Centre(k + "Mouth").x) < 12; }, 150));
    harness->Tap(Centre("~/Birds/Bird"));
    // The fall is timed from the tap. Had the lemon been eaten only at the end of its 0.5 s fall,
    // the elapsed time would come within two frames of 0.5 and the check below would fail.
    const double dropped = engine::Time::time();
    ASSERT_TRUE(harness->StepUntil([&] { return lemon->State() == LemonState::Eaten; }, 60));
    EXPECT_LT(engine::Time::time() - dropped, 0.5 - 2 * kFrame) << "not at the end of the fall";
    EXPECT_FALSE(Shown("~/Birds/Lemon"));
    EXPECT_FALSE(Shown("~/Birds/Bird")) << "the bird stops";
    EXPECT_FALSE(birds->IsFlying());
    EXPECT_EQ(CurrentAnimation(), "eat2");
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(1) == State::Done; }, 180));
    EXPECT_EQ(CurrentAnimation(), "idle5");
    // Waits well past the moment of completion, so that a crossing which had been scheduled
    // earlier would have time to show the bird again.
    harness->StepSeconds(2.5);
    EXPECT_FALSE(Shown("~/Birds/Bird")) << "no crossing after the lemon was eaten";
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// Measures the delay between the hammer's blow and the thorns: 3 s plus 0.2 s. The slot is done by
// the time they show, so the thorns' timer has to go on running after the step's completion.
TEST_F(NaviSteps, ThornsShowThreeSecondsAndAFifthAfterTheBlow) {
    PlayPrefix("accept", SlotTap("accept", 2) + 1);
    StepUntilDraggable("~/Tools/Hammer");
    harness->Drag(Centre("~/Tools/Hammer/Head"), Centre(k + "SeedTarget"), 20);
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "hammer_slam"; }, 60));
    // The clock is read on the frame in which the slam is first seen, and again on the frame in
    // which the first thorn is seen. Both readings fall on frame boundaries, hence the tolerance
    // of one frame.
    const double blow = engine::Time::time();
    ASSERT_TRUE(harness->StepUntil([&] { return Shown(k + "Thorn1"); }, 300));
    EXPECT_NEAR(engine::Time::time() - blow, 3.2, kFrame + 1e-6);
    for (const char* thorn : {"Thorn2", "Thorn3", "HeadThorn1", "HeadThorn2", "FootThorn1", "FootThorn2"})
        EXPECT_TRUE(Shown(k + thorn)) << thorn;
    EXPECT_EQ(PlaysOf("navi/Hammer").size(), 1u) << "the first hammer event only";
    EXPECT_EQ(SlotState(2), State::Done) << "completed with the slam, before the thorns";
}

// Follows the shaking flag and the matching animation through two grabs: "step4" while the blade
// is over the body, "step4_1" when it is not or the tool is released. The release changes the
// animation but leaves the flag, so the two can disagree until the next press.
TEST_F(NaviSteps, ChainsawShakesFromTheFrameTheBladeComesOverTheBodyUntilItLeaves) {
    PlayPrefix("accept", SlotTap("accept", 3) + 1);
    StepUntilDraggable("~/Tools/Chainsaw");
    auto* saw =
        Level("~/Steps/Step4")->GetComponent<MorviTransform::Navi::ChainsawStep::ChainsawStepController>();
    const engine::Vector2 home = Centre("~/Tools/Chainsaw");
    // Where the finger goes for the blade to be over the body's middle (the grab offset is kept).
    const engine::Vector2 over = home + (Centre(k + "BodyArea") - Centre("~/Tools/Chainsaw/Blade"));
    const engine::Vector2 away = home + engine::Vector2(0, -60);
    // Moves in ten equal parts, the last landing exactly on the target because 10 / 10 is 1. It
    // neither presses nor releases, so the finger must already be down.
    auto glide = [&](engine::Vector2 from, engine::Vector2 to) {
        for (int i = 1; i <= 10; ++i) harness->Move(from + (to - from) * (static_cast<float>(i) / 10));
    };
    harness->Press(home);
    EXPECT_FALSE(saw->IsShaking());
    glide(home, over);
    EXPECT_TRUE(saw->IsShaking());
    EXPECT_EQ(CurrentAnimation(), "step4");
    harness->Release(over);
    EXPECT_EQ(CurrentAnimation(), "step4_1");
    EXPECT_TRUE(saw->IsShaking()) << "left as it was by the release";
    StepUntilDraggable("~/Tools/Chainsaw");

    // Grabbed again at its rest, off the body: the sound plays and the press frame, with the blade
    // away from the body, clears the flag; coming over the body shakes again.
    const std::size_t sounds = PlaysOf("navi/Chainsaw").size();
    harness->Press(home);
    EXPECT_EQ(PlaysOf("navi/Chainsaw").size(), sounds + 1);
    EXPECT_FALSE(saw->IsShaking());
    EXPECT_EQ(CurrentAnimation(), "step4_1");
    glide(home, over);
    EXPECT_TRUE(saw->IsShaking());
    EXPECT_EQ(CurrentAnimation(), "step4");
    glide(over, away);
    EXPECT_FALSE(saw->IsShaking());
    EXPECT_EQ(CurrentAnimation(), "step4_1");
    harness->Release(over);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// Sets the erased share just below, at and just above the limit. The chainsaw completes when the
// mean reaches 0.95, while a blowtorch group needs more than 0.95, so the same share of 0.95 gives
// opposite results for the two tools.
TEST_F(NaviSteps, ChainsawCompletesAtTheDoneValueAndTheBlowtorchGroupOnlyAboveIt) {
    struct Case {
        const char* what;
        // Slots count from 0 while the step nodes count from 1: slot 3 belongs to Step4 and slot 4
        // to Step5.
        int slot;
        std::string tool;
        std::vector<std::string> cards;
        float share;
        bool done;
    };
    const std::vector<Case> cases = {
        {"chainsaw at 0.95", 3, "~/Tools/Chainsaw", {"Thorn1", "Thorn2", "Thorn3"}, 0.95f, true},
        {"chainsaw at 0.949", 3, "~/Tools/Chainsaw", {"Thorn1", "Thorn2", "Thorn3"}, 0.949f, false},
        {"blowtorch at 0.95", 4, "~/Tools/Blowtorch", {"HeadThorn1", "HeadThorn2"}, 0.95f, false},
        {"blowtorch at 0.951", 4, "~/Tools/Blowtorch", {"HeadThorn1", "HeadThorn2"}, 0.951f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts the level over, because a completed slot or a cleared thorn group
        // would otherwise carry into the next case.
        ASSERT_NE(FreshRun("accept"), nullptr);
        PlayPrefix("accept", SlotTap("accept", c.slot) + 1);
        StepUntilDraggable(c.tool);
        const std::string before = CurrentAnimation();
        const engine::Vector2 home = Centre(c.tool);
        harness->Press(home);  // on its rest, away from the thorns
        for (const std::string& card : c.cards) Card(card)->SetErasedShare(c.share);
        MorviTransform::ScratchCards::List list;
        for (const std::string& card : c.cards) list.emplace_back(Card(card)->Manager());
        // The cases at 0.95 depend on an exact float. Averaging two or three equal values could
        // round to a neighbouring number and fall on the wrong side of >= or >, so the mean is
        // checked before the step is judged.
        if (c.share == 0.95f)
            ASSERT_EQ(MorviTransform::ScratchCards::Mean(list), 0.95f) << "exactly the done value";
        // One frame is enough for the controller to compare the mean with its limit, and what
        // follows describes that very frame.
        harness->Step();
        if (c.slot == 3) {
            EXPECT_EQ(SlotState(3) == State::Done, c.done);
            if (c.done) {
                EXPECT_EQ(CurrentAnimation(), before) << "the completing frame changes no animation";
                EXPECT_FALSE(Shown(k + "Chips1"));
                EXPECT_FALSE(Shown(k + "Thorn1"));
                harness->Step(2);
                EXPECT_EQ(CurrentAnimation(), "step4_1") << "two frames later";
            }
        } else {
            auto* torch = Level("~/Steps/Step5")
                              ->GetComponent<MorviTransform::Navi::BlowtorchStep::BlowtorchStepController>();
            // One cleared group takes the count from two to one. The step goes on with the second
            // group, so the slot's state would not tell the two cases apart here.
            EXPECT_EQ(torch->GroupsLeft(), c.done ? 1u : 2u);
            if (c.done) {
                // The offer waits for the torch to leave to the right.
                EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
                // Brackets the torch's exit: the offer is still hidden after 0.4 s and shown after
                // 0.6 s in all.
                harness->StepSeconds(0.4);
                EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
                harness->StepSeconds(0.2);
                EXPECT_TRUE(Screen<UIScreenAdsTool>()->isShowing);
                EXPECT_FALSE(Shown(c.tool));
            }
        }
        harness->Release(home);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// Checks the ending as a chain of delays counted from the maze's solution: the crane at 0.8 s, the
// final loop at 0.8 + 1.6 + 1.333 = 3.733 s and completion 2 s later, at 5.733 s.
TEST_F(NaviSteps, EndingRunsOnItsClockFromTheMazesSolution) {
    const Solved solvedAt = PlayToTheMazesSolution("refuse");
    ASSERT_GE(solvedAt.time, 0) << "the maze was not solved";
    const double solved = solvedAt.time, solvedReal = solvedAt.realTime;
    // The count before the ending doubles as the index of the first vibration recorded during it.
    // That record exists only if the count has grown, which is asserted before it is read.
    const std::size_t vibrations = Vibrations();
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(4) == State::Done; }, 900));
    // Gives the delay of the clip's first play at or after the solution, skipping earlier plays.
    // It returns -1 when there is none, which is far from each expected time and so fails the
    // comparison.
    auto after = [&](const char* clip) {
        for (double t : PlaysOf(clip))
            if (t >= solved) return t - solved;
        return -1.0;
    };
    EXPECT_NEAR(after("navi/Claw"), 0.8, kFrame + 1e-6) << "the crane";
    EXPECT_NEAR(after("navi/Navi"), 0.8 + 1.6 + 1.333, kFrame + 1e-6) << "the final loop";
    ASSERT_GT(Vibrations(), vibrations);
    EXPECT_NEAR(platform::Device::StandIns().vibration.Records()[vibrations].at.realTime - solvedReal, 2.4,
                kFrame + 1e-6);
    // Allows two frames rather than one, as the wait above notices the completed slot only between
    // steps.
    EXPECT_NEAR(engine::Time::time() - solved, 0.8 + 1.6 + 1.333 + 2.0, 2 * kFrame + 1e-6)
        << "one final length after it starts";
    EXPECT_FALSE(Shown(k + "FootThorn1")) << "the refused group is hidden right before completion";
    EXPECT_EQ(CurrentAnimation(), "final");
}

// Loads a small template with one, two and three thorn groups and looks for the fault that names
// the list. Only two groups may load without it, so both a missing and a surplus group are caught.
TEST_F(NaviSteps, TheBlowtorchStepTakesExactlyTwoThornGroups) {
    struct Case {
        int groups;
        bool fault;
    };
    for (const Case& c : std::vector<Case>{{1, true}, {2, false}, {3, true}}) {
        SCOPED_TRACE(c.groups);
        std::string groups;
        // Puts a comma before every group but the first. The thorn lists themselves stay empty,
        // because only the number of groups matters here.
        for (int i = 0; i < c.groups; ++i)
            groups += std::string(i ? "," : "") + R"({"ScratchThornsList": []})";
        const std::string text =
            R"({"name": "Torch", "components": [{"type": "MorviTransform.Navi.BlowtorchStep.BlowtorchStepController", )"
            R"("_thornScratchInforList": [)" +
            groups + "]}]}";
        // The count is part of the template's name, so that each case registers its own template
        // and does not meet the text of an earlier one.
        EXPECT_EQ(FaultNames("navi-test-torch-" + std::to_string(c.groups), text,
                             "_thornScratchInforList: bad value"),
                  c.fault);
    }
    // Removes the templates registered above so that they do not reach later tests.
    engine::Templates::ClearRegistered();
}

// Leaves the level at three moments with work still pending, then checks that none of it happens.
// The watch lasts 10 s, longer than the 5.733 s that the whole ending takes after the maze, so a
// late crane or final sound would fall inside it.
TEST_F(NaviSteps, LeavingDuringTheOfferOrTheEndingDoesNothingAfterwards) {
    const std::size_t offer = First("refuse", autoplay::WalkStep::Kind::Offer);
    const std::size_t acceptSteps = walkthrough.FindRun("accept")->steps.size();
    ExpectLeavingLeavesNothingBehind(
        {
            {"while the offer shows", "refuse", offer, "", 1.0},
            {"during the crane", "accept", acceptSteps, "crane", 0.5},
            {"during the final loop", "accept", acceptSteps, "final", 0.5},
        },
        {.seconds = 10, .clips = {"navi/Claw", "navi/Navi"}});
}

}  // namespace
