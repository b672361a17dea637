// The Robot level's steps on the real game: the claw button's timeline and its sound order, the
// wires taken in list order and carried home, the hammer's blows, the plug's cable when the plug
// is pressed again just after it lands, the welding seams' threshold and torch, and a level left
// during the ending. Each test plays the level's walkthrough up to the step and then acts with the
// test harness's gestures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/fx/UILineRenderer.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Robot/ElectricStepController.h"
#include "game/levels/Robot/HammerStepController.h"
#include "game/levels/Robot/PliersStepController.h"
#include "game/levels/Robot/WeldingStepController.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/game/levels/LevelStepsTest.h"

using engine::Node;
using State = leveltest::LevelStepsTest::State;
using MorviTransform::Robot::ElectricStep::ElectricStepController;
using MorviTransform::Robot::HammerStep::HammerStepController;
using MorviTransform::Robot::PliersStep::PliersStepController;
using MorviTransform::Robot::WeldingStep::WeldingStepController;

namespace {

using leveltest::kFrame;
// The trailing slash is part of the prefix, so part names are appended directly, as in kSkeleton +
// "Wire1". The skeleton node itself is therefore written out in full where it is needed.
const std::string kSkeleton = "~/Character/Skeleton/";

// Fixture for the Robot level. The tests drive the real level through the harness and read results
// from three sides: node states, the step controllers' own getters, and the recorded sounds and
// vibrations.
class RobotSteps : public leveltest::LevelStepsTest {
public:
    void SetUp() override { UseLevel("Robot"); }

    // Both lookups are used unchecked here, so the path must name a node that exists in the loaded
    // level.
    static RyxDrag::DragByInterface* Drag(const std::string& path) {
        return Level(path)->GetComponent<RyxDrag::DragByInterface>();
    }
    // The Robot timings are held to two frames.
    static void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected,
                            const char* what) {
        // The base class name has to be spelled out: this three-argument overload hides the
        // inherited one. The extra 1e-6 keeps a difference of exactly two frames from failing
        // through floating-point rounding.
        LevelStepsTest::ExpectTimes(actual, expected, what, 2 * kFrame + 1e-6);
    }
    // Counts entries, not frames. The list is expected to hold one entry per change of animation,
    // so idle, slam1, idle gives 1 for "slam1" however long it played. A direct restart of the
    // same animation would not show up here.
    std::size_t Plays(const std::string& animation, const std::vector<std::string>& played) const {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), animation));
    }
};

// Three phases on one timeline: a tap during the intro is ignored, the first tap after it starts
// the claw, and a second tap while the claw runs changes nothing. The times of the claw phase are
// measured from that one accepted tap.
TEST_F(RobotSteps, ClawTakesOneTapAfterTheIntroAndStopsBeforeTheAttachSound) {
    PlayPrefix("accept", SlotTap("accept", 0) + 1);
    const double played = engine::Time::time();
    EXPECT_EQ(CurrentAnimation(), "crane1");
    Node* button = Level("~/Background/ClawBox/ClawButton");
    Node* hand = Level("~/Hands/ClawHand");
    // 0.6 s lies well inside the 1.333 s intro, so this tap arrives while the button must still be
    // dead.
    harness->StepSeconds(0.6);
    harness->Tap(button);
    EXPECT_NE(CurrentAnimation(), "crane2") << "a tap during the intro does nothing";
    EXPECT_FALSE(Level("~/Background/ClawBox/ClawButton/On")->ActiveSelf());
    // The hint hand appearing marks the end of the intro, and from then on the button may be
    // pressed.
    ASSERT_TRUE(harness->StepUntil([&] { return hand->ActiveSelf(); }, 120));
    EXPECT_NEAR(engine::Time::time() - played, 1.333, kFrame + 1e-6);
    EXPECT_EQ(CurrentAnimation(), "idle");

    harness->Press(support::GameHarness::CentreOf(button));
    harness->Release(support::GameHarness::CentreOf(button));
    // Two clocks are read at the same moment because the sounds and the end of the step are
    // compared in game time, while the vibrations are compared in unscaled time.
    const double tapped = engine::Time::time(), tappedReal = engine::Time::unscaledTime();
    EXPECT_EQ(CurrentAnimation(), "crane2");
    EXPECT_TRUE(Level("~/Background/ClawBox/ClawButton/On")->ActiveSelf());
    EXPECT_FALSE(hand->ActiveSelf());
    // If this tap restarted the claw, the step would end later than 4.533 s after the first tap,
    // or extra entries would appear in the sound and vibration lists checked below.
    harness->Tap(button);  // one tap acts
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(0) == State::Done; }, 400));
    EXPECT_NEAR(engine::Time::time() - tapped, 4.533, 2 * kFrame + 1e-6);
    // The claw sound plays on both sides of the attach sound: contact vibration at 1.714 s, claw
    // at 1.814 s, attach at 2.964 s, claw again at 3.164 s. A change to one of these times can
    // alter which sound cuts off another.
    ExpectTimes(PlaysAfter("robot/Claw", tapped), {1.814, 3.164}, "claw sound");
    ExpectTimes(PlaysAfter("robot/AttachHead", tapped), {2.964}, "attach sound");
    ExpectTimes(VibrationsAfter(tappedReal), {0, 1.714}, "vibrations (tap, contact)");
    EXPECT_FALSE(Level(kSkeleton + "NeckWire1")->ActiveSelf());
    EXPECT_FALSE(Level(kSkeleton + "NeckWire2")->ActiveSelf());
    EXPECT_FALSE(Level(kSkeleton + "HeadBolts")->ActiveSelf());

    // Claw and attach sound share the level's sound player: in the attach frame nothing stops it
    // after the attach sound.
    const auto& calls = engine::AudioRecorder::Calls();
    // The list size stands for "not found". The loop has no break, so the last matching play wins,
    // and the assertion after it keeps the index valid.
    std::size_t attach = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == engine::AudioCallKind::Play && calls[i].clip == "robot/AttachHead") attach = i;
    ASSERT_LT(attach, calls.size());
    // Starting behind the attach call makes the order matter: a stop made before it in the same
    // frame is allowed, one made after it is not. Later frames are left out because the claw sound
    // uses the same source again 0.2 s later.
    for (std::size_t i = attach + 1; i < calls.size(); ++i)
        if (calls[i].frame == calls[attach].frame && calls[i].source == calls[attach].source)
            EXPECT_NE(calls[i].kind, engine::AudioCallKind::Stop) << "the attach sound was cut as it started";
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// Follows one wire through two drags: taken by the jaws, released halfway, carried on with a
// second drag past a wrong socket, and connected at its own.
TEST_F(RobotSteps, JawsTakeTheFirstWireInListOrderAndCarryItHome) {
    PlayToSlot(1, "~/Tools/Pliers");
    Node* blocker = Level("~/Hands/PreventClick");
    EXPECT_TRUE(blocker->ActiveSelf()) << "presses wait for the hand's first pass";
    ASSERT_TRUE(harness->StepUntil([&] { return !blocker->ActiveSelf(); }, 90));
    auto* step = Level("~/Steps/Step2")->GetComponent<PliersStepController>();
    Node* end1 = Level(kSkeleton + "Wire1End");
    Node* end3 = Level(kSkeleton + "Wire3End");
    // Two loose ends under the jaws at once (wire 1's end put on wire 3's, the nearest).
    end1->Transform().SetPosition(end3->Transform().position());
    // The finger goes down on the jaws and not on the centre of the pliers, so the distance it
    // travels to the wire end is the distance the jaws have to cover.
    const engine::Vector2 grip = Centre("~/Tools/Pliers/Jaws");
    harness->Press(grip);
    MoveTo(grip, Centre(kSkeleton + "Wire3End"), 12);
    // This has to stop the test on failure, because the next check reads through the held wire.
    ASSERT_TRUE(step->IsHavingALine());
    EXPECT_EQ(step->HeldWire()->LineHandler.Get(),
              Level(kSkeleton + "Wire1")->GetComponent<MorviTransform::Robot::UILine::LineHandler>())
        << "the first wire in list order";
    EXPECT_EQ(PlaysOf("robot/Plugin").size(), 1u);

    // Released: the end comes home with the jaws; the next drag goes on with the same wire.
    harness->Release(Centre(kSkeleton + "Wire3End"));
    StepUntilDraggable("~/Tools/Pliers");
    harness->Step(2);
    const engine::Vector3 jaws = Level("~/Tools/Pliers/Jaws")->Transform().position();
    EXPECT_NEAR(end1->Transform().position().x, jaws.x, 1.0f);
    EXPECT_NEAR(end1->Transform().position().y, jaws.y, 1.0f);
    EXPECT_TRUE(step->IsHavingALine());

    const engine::Vector2 home = Centre("~/Tools/Pliers/Jaws");
    harness->Press(home);
    MoveTo(home, Centre(kSkeleton + "Socket2"), 12);
    // The finger stays down from here to Socket1, so the refusal at the wrong socket must leave
    // the wire in the jaws within the same drag.
    EXPECT_TRUE(step->IsHavingALine()) << "another wire's socket takes nothing";
    MoveTo(Centre(kSkeleton + "Socket2"), Centre(kSkeleton + "Socket1"), 12);
    EXPECT_FALSE(step->IsHavingALine());
    // A connected wire leaves the list, and the two that remain are why the slot is still Unlocked
    // and not Done at the end of the test.
    EXPECT_EQ(step->Wires().size(), 2u);
    EXPECT_FALSE(Level(kSkeleton + "Ring1")->ActiveSelf());
    EXPECT_TRUE(Level(kSkeleton + "Ring2")->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "emo_alkaline_1");
    // The index is already 2 while the animation that plays is number 1, so the two numbers are
    // not meant to match.
    EXPECT_EQ(step->CurrentEmoIndex(), 2);
    EXPECT_NEAR(end1->Transform().position().x, Level(kSkeleton + "Socket1")->Transform().position().x, 1.0f);
    harness->Release(Centre(kSkeleton + "Socket1"));
    // The redraw is checked a few frames after the release, not in the release frame itself.
    harness->Step(4);
    EXPECT_FALSE(Level(kSkeleton + "Wire1")
                     ->GetComponent<MorviTransform::Robot::UILine::LineHandler>()
                     ->IsCalculating())
        << "a connected wire stops redrawing";
    EXPECT_EQ(SlotState(1), State::Unlocked);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// Checks the two blows differently: the first holds the hammer on the dent to show that it does
// not repeat, the second lets go on arrival to show that the blow and the end of the step need no
// finger.
TEST_F(RobotSteps, HammerBlowsOncePerRecordAndTheStepEndsAfterTheLastSlam) {
    PlayToSlot(2, "~/Tools/Hammer");
    auto* step = Level("~/Steps/Step3")->GetComponent<HammerStepController>();
    std::vector<std::string> played;
    // Appends only when the animation differs from the last one noted. It sees just the moments at
    // which it is called, so it runs after each move of the loop below.
    auto watch = [&] {
        const std::string now = CurrentAnimation();
        if (played.empty() || played.back() != now) played.push_back(now);
    };
    EXPECT_TRUE(Level(kSkeleton + "DentRing1")->ActiveSelf());
    const engine::Vector2 home = Centre("~/Tools/Hammer");
    harness->Press(home);
    MoveTo(home, Centre(kSkeleton + "Dent1"), 12);
    // Held over the dent through the blow: one blow.
    for (int i = 0; i < 90; ++i) {
        // The dent's centre is read again on each pass because the character can shift during the
        // step; a point stored before the loop could slip off the dent.
        harness->Move(Centre(kSkeleton + "Dent1"));
        watch();
    }
    // This catches a second blow that follows another animation. A slam1 restarted directly would
    // merge into one entry, and the sound count below covers that case.
    EXPECT_EQ(Plays("slam1", played), 1u);
    EXPECT_TRUE(Level(kSkeleton + "Patch1")->ActiveSelf()) << "shown at the blow's sound event";
    EXPECT_EQ(PlaysOf("robot/Slam").size(), 1u);
    harness->Release(Centre(kSkeleton + "Dent1"));
    // The index counts from zero, so 1 means that the second dent is next.
    EXPECT_EQ(step->CurrentRectIndex(), 1);
    StepUntilDraggable("~/Tools/Hammer");
    EXPECT_FALSE(step->IsDetected());

    const engine::Vector2 again = Centre("~/Tools/Hammer");
    harness->Press(again);
    MoveTo(again, Centre(kSkeleton + "Dent2"), 12);
    harness->Release(Centre(kSkeleton + "Dent2"));
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(2) == State::Done; }, 120))
        << "no further drag is needed after the last slam";
    // The count covers the whole play: one slam from the held blow and one from the released blow.
    EXPECT_EQ(PlaysOf("robot/Slam").size(), 2u);
    // Hiding the dents and patches and moving the character back is checked only after this wait,
    // since it need not be finished in the frame in which the slot becomes Done.
    harness->StepSeconds(0.6);
    EXPECT_FALSE(Level(kSkeleton + "Dent1")->ActiveSelf());
    EXPECT_FALSE(Level(kSkeleton + "Patch2")->ActiveSelf());
    EXPECT_FALSE(Level(kSkeleton + "DentRing2")->ActiveSelf());
    EXPECT_FLOAT_EQ(Level("~/Character/Skeleton")->Transform().anchoredPosition().x, 0.0f) << "moved back";
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// A press in the frames after the plug is back home cancels the stop its release left pending:
// the cable keeps redrawing while the plug is dragged. Left alone, the cable stops 2 frames after
// the plug landed.
TEST_F(RobotSteps, APressJustAfterThePlugLandsKeepsTheCableRedrawing) {
    struct Case {
        const char* what;
        int framesBeforePress;  // after the landing frame; -1: no press
    };
    // With the stop due 2 frames after the landing, 0 and 1 both press while it is still pending.
    // The case without a press is the control: it proves that the stop does arrive when nothing
    // cancels it.
    const std::vector<Case> cases = {
        {"pressed in the next frame", 0},
        {"pressed a frame later", 1},
        {"left alone", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own run, so that no pending stop or cable state from the case before
        // reaches it.
        ASSERT_NE(FreshRun("accept"), nullptr);
        PlayToSlot(3, "~/Tools/PowerRig/Plug");
        auto* step = Level("~/Steps/Step4")->GetComponent<ElectricStepController>();
        auto* plug = Drag("~/Tools/PowerRig/Plug");
        const engine::Vector2 home = Centre("~/Tools/PowerRig/Plug");
        const engine::Vector2 away = home + engine::Vector2(260, -40);
        harness->Press(home);
        EXPECT_TRUE(step->Cable()->IsCalculating());
        MoveTo(home, away);
        harness->Release(away);
        // The plug becoming draggable again is taken as the landing frame, from which
        // framesBeforePress is counted. The stop must still be pending at that point, or the press
        // would have nothing to cancel.
        ASSERT_TRUE(harness->StepUntil([&] { return plug->CanDrag(); }, 60)) << "back home";
        ASSERT_TRUE(step->IsStopPending());
        if (c.framesBeforePress < 0) {
            harness->Step(3);
            EXPECT_FALSE(step->Cable()->IsCalculating()) << "stopped 2 frames after the landing";
            continue;
        }
        harness->Step(c.framesBeforePress);
        harness->Press(home);
        // The drag goes on past the moment at which the old stop was due, so a stop that had not
        // been cancelled would show in the next check.
        MoveTo(home, away, 10);
        EXPECT_TRUE(step->Cable()->IsCalculating()) << "the stale stop did not freeze the cable";
        harness->Step(2);
        auto* line = Level("~/Tools/PowerRig/Cable")->GetComponent<engine::UILineRenderer>();
        // The last point of the line is the plug's end. It is compared with the plug's anchored
        // position, which works only while the cable's points and the plug share one coordinate
        // space.
        const engine::Vector2 drawnEnd = line->Point(line->PointCount() - 1);
        const engine::Vector2 plugAt = plug->Transform().anchoredPosition();
        EXPECT_NEAR(drawnEnd.x, plugAt.x, 1.0f) << "the cable ends at the dragged plug";
        EXPECT_NEAR(drawnEnd.y, plugAt.y, 1.0f);
        harness->Release(away);
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

TEST_F(RobotSteps, SeamCompletesOnlyStrictlyAboveTheDoneValue) {
    struct Case {
        float progress;
        bool completes;
    };
    // The card has 1000 cells, so the two values are one cell apart: 950 erased cells sit exactly
    // on the limit and must not complete the seam, 951 must.
    const std::vector<Case> cases = {{0.95f, false}, {0.951f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        ASSERT_NE(FreshRun("accept"), nullptr);
        PlayToSlot(4, "~/Tools/Welder");
        auto* step = Level("~/Steps/Step5")->GetComponent<WeldingStepController>();
        auto* card = Level(kSkeleton + "Seam1")->GetComponent<engine::ScratchSurface>();
        const engine::Vector2 home = Centre("~/Tools/Welder");
        harness->Press(home);  // the head is off the seam
        EXPECT_TRUE(card->InputEnabled());
        // The share is set directly because strokes could not hit the limit to the cell. The exact
        // comparison that follows matters: one cell of rounding would turn the first case into the
        // second.
        card->SetErasedShare(c.progress);
        ASSERT_EQ(card->Progress(), c.progress) << "the card's 1000 cells take the share exactly";
        // The controller gets one frame to notice the new progress.
        harness->Step();
        EXPECT_EQ(step->CurrentScratchIndex(), c.completes ? 1 : 0);
        EXPECT_EQ(Level(kSkeleton + "Seam1")->ActiveSelf(), !c.completes);
        if (!c.completes) {
            EXPECT_EQ(CurrentAnimation(), "weld_idle1");
            harness->Release(home);
            continue;
        }
        // Completed while held: the welder stops where it is, the next seam's hint and loop show;
        // lifting the finger sends it home, and the next drag works on the next seam.
        EXPECT_EQ(CurrentAnimation(), "weld_idle2");
        EXPECT_TRUE(Level(kSkeleton + "SeamHint2")->ActiveSelf());
        const engine::Vector3 stopped = Level("~/Tools/Welder")->Transform().position();
        MoveTo(home, home + engine::Vector2(-200, 100));
        // Compared exactly, not within a tolerance: the finger has moved 200 to the left, and the
        // welder must not have followed at all.
        EXPECT_EQ(Level("~/Tools/Welder")->Transform().position().x, stopped.x) << "no longer follows";
        harness->Release(home + engine::Vector2(-200, 100));
        StepUntilDraggable("~/Tools/Welder");
        EXPECT_NEAR(Centre("~/Tools/Welder").x, home.x, 1.0f) << "back home";
        const engine::Vector2 back = Centre("~/Tools/Welder");
        harness->Press(back);
        // The second card takes input from the press on, before the head has reached its seam.
        // Welding itself begins only once the head arrives there.
        EXPECT_TRUE(Level(kSkeleton + "Seam2")->GetComponent<engine::ScratchSurface>()->InputEnabled());
        MoveTo(back, Centre(kSkeleton + "Seam2"), 12);
        EXPECT_TRUE(step->IsWelding());
        EXPECT_EQ(CurrentAnimation(), "weld2");
        harness->Release(Centre(kSkeleton + "Seam2"));
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// The torch lights when the welding flag changes from off to on, not whenever the head is over the
// seam. A release leaves the flag on, so the next press on the seam brings no change and no spark;
// leaving the seam while held clears the flag, and coming back sets it and lights the torch.
TEST_F(RobotSteps, TorchStaysOffAfterAReleaseOnTheSeamUntilTheHeadLeavesAndComesBack) {
    PlayToSlot(4, "~/Tools/Welder");
    auto* step = Level("~/Steps/Step5")->GetComponent<WeldingStepController>();
    Node* spark = Level("~/Tools/Welder/Spark");
    const engine::Vector2 home = Centre("~/Tools/Welder");
    const engine::Vector2 seam = Centre(kSkeleton + "Seam1");
    harness->Press(home);
    MoveTo(home, seam, 12);
    EXPECT_TRUE(step->IsWelding());
    EXPECT_TRUE(spark->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "weld1");
    EXPECT_FALSE(Level(kSkeleton + "SeamHint1")->ActiveSelf());
    EXPECT_EQ(PlaysOf("robot/Welding").size(), 1u);
    harness->Release(seam);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "weld_idle1");
    EXPECT_TRUE(step->IsWelding()) << "the release leaves the flag as it was";

    // Pressed on the seam again (the welder put back there): the torch stays off and the card
    // still erases, until the head has left the seam once.
    StepUntilDraggable("~/Tools/Welder");
    // Placing the welder by hand avoids a drag from home, during which the head would start off
    // the seam and clear the flag before the check.
    Level("~/Tools/Welder")->Transform().SetPosition(Level(kSkeleton + "SeamFX1")->Transform().position());
    harness->Press(seam);
    harness->Step(3);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(PlaysOf("robot/Welding").size(), 1u);
    EXPECT_EQ(CurrentAnimation(), "weld_idle1");
    EXPECT_TRUE(Level(kSkeleton + "Seam1")->GetComponent<engine::ScratchSurface>()->InputEnabled());
    // Out and back without lifting the finger: the flag drops at the far end and rises again on
    // return, which takes the count of welding sounds from 1 to 2.
    MoveTo(seam, home, 10);
    EXPECT_FALSE(step->IsWelding());
    MoveTo(home, seam, 10);
    EXPECT_TRUE(step->IsWelding());
    EXPECT_TRUE(spark->ActiveSelf());
    EXPECT_EQ(PlaysOf("robot/Welding").size(), 2u);
    harness->Release(seam);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(RobotSteps, LeavingDuringTheEndingDoesNothingAfterwards) {
    const auto& accept = walkthrough.FindRun("accept")->steps;
    // The index is looked up in the accept run but also cuts the refuse run below, so both runs
    // must have the same steps up to the offer. Used as a count, offer stops just before the
    // answer and offer + 1 includes it.
    const std::size_t offer = First("accept", autoplay::WalkStep::Kind::Offer);
    // The new level's intro plays its own claw; the left one's claw and music must not come.
    ExpectLeavingLeavesNothingBehind(
        {
            {"during weld_done", "accept", SlotTap("accept", 4) + 3, "", 0.8},
            {"during the left ear", "refuse", offer, "", 1.0},
            {"during the right ear", "accept", accept.size(), "", 1.5},
            {"during the final", "refuse", offer + 1, "", 1.0},
        },
        {.replaySteps = 3, .seconds = 10, .clips = {"robot/Robot", "robot/Claw"}});
}

}  // namespace
