// The Yellow level's steps on the real game: the claw button's timeline, the printing animation
// paused and resumed where it stood, the iron and soap edge cases, the head's summed progress and
// a level left during the reaction or the ending. Each test plays the level's walkthrough up to
// the step and then acts with the test harness's gestures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/scratch/ScratchCard.h"
#include "engine/time/Time.h"
#include "game/core/drag/DragByInterface.h"
#include "game/levels/Yellow/CleanStepController.h"
#include "game/levels/Yellow/Print3DStepController.h"
#include "game/levels/Yellow/SoapStepController.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/game/levels/LevelStepsTest.h"

using engine::Node;
using State = leveltest::LevelStepsTest::State;

namespace {

using leveltest::kFrame;

// Each test starts from SetUp's choice of level, so the run names "accept" and "refuse" below mean
// that level's walkthroughs. The two helpers read what the engine recorded or holds now; neither
// moves time forward.
class YellowSteps : public leveltest::LevelStepsTest {
public:
    void SetUp() override { UseLevel("Yellow"); }

    // Gives every recorded stop at or after the moment, as an offset from it in scaled game time:
    // with from at 12.0, a stop at 12.6 comes out as 0.6. The 1e-9 keeps a stop made in the very
    // same frame despite rounding. Nothing here filters by sound, so stops of other clips are in
    // the list too.
    static std::vector<double> StopsAfter(double from) {
        std::vector<double> out;
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Stop))
            if (c.scaledTime >= from - 1e-9) out.push_back(c.scaledTime - from);
        return out;
    }
    // Track 0 carries the main animation and track 1 the idle laid over it. An empty entry tests
    // false, which is how the tests see that nothing plays on a track. The character must already
    // exist when this is called.
    engine::TrackEntry Track(int track) const { return Character()->AnimationState().GetCurrent(track); }
};

TEST_F(YellowSteps, ClawButtonTakesOneTapAfterTheIntroAndRunsItsTimeline) {
    // SlotTap gives the index of the tap and PlayPrefix takes a number of steps, so the + 1 plays
    // that tap as well. Without it the step would not have been opened.
    PlayPrefix("accept", SlotTap("accept", 0) + 1);
    const double played = engine::Time::time();
    EXPECT_EQ(CurrentAnimation(), "crane1");
    Node* button = Level("~/Background/ClawBox/ClawButton");
    Node* hand = Level("~/Hands/ClawHand");
    // 0.8 s is half of the 1.6 s intro measured from played, so the tap that follows falls well
    // inside it.
    harness->StepSeconds(0.8);
    harness->Tap(button);
    EXPECT_EQ(CurrentAnimation(), "crane1") << "a tap during the intro does nothing";
    EXPECT_FALSE(hand->ActiveSelf());
    ASSERT_TRUE(harness->StepUntil([&] { return hand->ActiveSelf(); }, 120));
    // The condition is looked at once a frame, so the hand can be seen up to one frame late; the
    // tolerance is that frame plus a rounding margin.
    EXPECT_NEAR(engine::Time::time() - played, 1.6, kFrame + 1e-6);

    harness->Press(support::GameHarness::CentreOf(button));
    harness->Release(support::GameHarness::CentreOf(button));
    // Two clocks are read at the same moment because the checks below use both: sounds and stops
    // are compared in scaled game time, vibrations in real time.
    const double tapped = engine::Time::time(), tappedReal = engine::Time::unscaledTime();
    EXPECT_EQ(CurrentAnimation(), "crane2");
    EXPECT_FALSE(hand->ActiveSelf());
    // These taps land while "crane2" is running. If either of them restarted the timeline, extra
    // claw plays would turn up in the list compared below with exactly 0 and 1.2.
    harness->Tap(button);
    harness->Tap(button);
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(0) == State::Done; }, 240));
    EXPECT_NEAR(engine::Time::time() - tapped, 2.4, 2 * kFrame + 1e-6);
    EXPECT_EQ(CurrentAnimation(), "idle3");
    ExpectTimes(PlaysAfter("yellow/Claw", tapped), {0, 1.2}, "claw sound (later taps start nothing)");
    // The sound player stops before each DontRewind play and at 0.6 s.
    std::vector<double> stops = StopsAfter(tapped);
    // The list also holds the stops that go with the plays, so it is searched for one near 0.6 s
    // instead of being compared as a whole.
    EXPECT_NE(
        std::find_if(stops.begin(), stops.end(), [](double t) { return std::abs(t - 0.6) < 2 * kFrame; }),
        stops.end());
    ExpectTimes(VibrationsAfter(tappedReal), {0, 1.2}, "vibrations");
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(YellowSteps, PrintPausesWhereItStandsAndResumesFromThere) {
    // No + 1 here: the prefix ends just before the walkthrough's own hold, so that the test can do
    // the holding, with a release in the middle.
    const std::size_t hold = First("accept", autoplay::WalkStep::Kind::Hold);
    PlayPrefix("accept", hold);
    Node* object = Level("~/Character/Skeleton/PrintingObject");
    ASSERT_TRUE(harness->StepUntil([&] { return object->ActiveSelf(); }, 60));
    EXPECT_FALSE(Level("~/Tools/Print3D")->ActiveSelf());
    auto* step =
        Level("~/Steps/Step2")->GetComponent<MorviTransform::Yellow::Print3dStep::Print3DStepController>();
    harness->Step(2);
    EXPECT_EQ(CurrentAnimation(), "print");
    EXPECT_TRUE(step->IsIdlePlaying());
    EXPECT_FLOAT_EQ(Track(0)->TrackTime(), 0.0f) << "waits at its start";

    // The point is taken once and kept, since the object is switched off at the "complete" event
    // while the finger is still down on it.
    const engine::Vector2 at = support::GameHarness::CentreOf(object);
    harness->Press(at);
    harness->StepSeconds(1.0);
    harness->Release(at);
    // The exact time reached is kept because the length of the hold is known only to within a few
    // frames. The later checks compare with this value, not with 1.0.
    const float pausedAt = Track(0)->TrackTime();
    EXPECT_NEAR(pausedAt, 1.0f, 3 * kFrame);
    EXPECT_TRUE(step->IsIdlePlaying());
    // While released, "print" stays on track 0 with its time standing still and "idle_print" runs
    // over it on track 1. This has to be an ASSERT, as the next line reads the entry.
    ASSERT_TRUE(Track(1));
    EXPECT_EQ(Track(1)->AnimationName(), "idle_print");
    harness->StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Track(0)->TrackTime(), pausedAt) << "frozen while released";
    EXPECT_EQ(Track(0)->AnimationName(), "print");

    harness->Press(at);
    EXPECT_FALSE(Track(1)) << "the idle over it is cleared";
    EXPECT_FALSE(step->IsIdlePlaying());
    harness->Step();
    // The number tells a resume from a restart: paused at about 1.0, a resume reads 1.0 plus two
    // frames, while a restart would read two frames alone.
    EXPECT_NEAR(Track(0)->TrackTime(), pausedAt + 2 * kFrame, 1e-4)
        << "goes on from the same point (press frame and one)";
    // Held to the "complete" event: the object is taken away and the rest plays by itself.
    ASSERT_TRUE(harness->StepUntil([&] { return !object->ActiveSelf(); }, 240));
    EXPECT_NEAR(Track(0)->TrackTime(), 2.6f, 2 * kFrame);
    harness->Release(at);
    // A release before the event brought "idle_print" back on track 1. After the event it must
    // not, or the rest of the print would be held up and the slot would not reach Done.
    EXPECT_FALSE(Track(1));
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(1) == State::Done; }, 60));
    EXPECT_EQ(CurrentAnimation(), "idle4");
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(YellowSteps, IroningCompletesAtFivePercentEvenWhileHeld) {
    PlayPrefix("accept", SlotTap("accept", 2) + 1);
    StepUntilDraggable("~/Tools/Iron");
    // Progress on this card runs downwards: 1 means that none of the smooth skin shows, 0 that all
    // of it does. Ironing therefore has to bring the value below a limit, not above one.
    auto* wound = Level("~/Character/Skeleton/WoundScratch")->GetComponent<engine::ScratchSurface>();
    EXPECT_FLOAT_EQ(wound->Progress(), 1.0f) << "the smooth skin is not there yet";
    const engine::Vector2 home = Centre("~/Tools/Iron");
    harness->Press(home);
    harness->Move(Centre("~/Character/Skeleton/WoundScratch"));
    harness->Step();
    EXPECT_EQ(CurrentAnimation(), "close_eye");
    harness->Move(home);
    harness->Step();
    EXPECT_EQ(CurrentAnimation(), "idle4") << "off the wound";
    harness->Release(home);
    // Some skin has been ironed by the short pass over the wound. The value is compared again
    // after 0.3 s to show that letting go neither resets the card nor finishes it.
    const float kept = wound->Progress();
    EXPECT_LT(kept, 1.0f);
    harness->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(wound->Progress(), kept) << "lifting the iron keeps the progress made";

    harness->Press(home);
    harness->Move(Centre("~/Character/Skeleton/WoundScratch"));
    // The share is set directly because strokes could not hit the limit precisely. With the iron
    // held over the wound, 0.06 must leave the slot Unlocked and 0.05 must complete it, so the
    // limit itself counts as done.
    wound->SetErasedShare(0.06f);
    harness->Step();
    EXPECT_EQ(SlotState(2), State::Unlocked) << "0.06 is not done";
    wound->SetErasedShare(0.05f);
    harness->Step();
    EXPECT_EQ(SlotState(2), State::Done) << "completes with the iron held";
    // The card was left at 0.05 and now reads 0, so completing the step clears the remainder by
    // itself.
    EXPECT_FLOAT_EQ(wound->Progress(), 0.0f) << "the skin shows whole";
    EXPECT_EQ(CurrentAnimation(), "open_eye");
    harness->Release(home);
    harness->StepSeconds(1.1);
    EXPECT_EQ(CurrentAnimation(), "idle5");
    EXPECT_FALSE(Level("~/Tools/Iron")->ActiveSelf()) << "left and hidden";
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(YellowSteps, TwoPlacesUnderTheSprayFillOneAtATimeAndTheBarReachesAHundredAtTheLast) {
    PlayPrefix("accept", SlotTap("accept", 3) + 1);
    StepUntilDraggable("~/Tools/SoapBottle");
    auto* step = Level("~/Steps/Step4")->GetComponent<MorviTransform::Yellow::SoapStep::SoapStepController>();
    auto* bar = Screen<UIScreenProgress>();
    EXPECT_TRUE(bar->isShowing);
    // Place 4 moved next to place 3, so that one spray position covers both.
    Node* p3 = Level("~/Character/Skeleton/Soap3");
    // Place 4 now stands 30 units to the right of place 3, and the point aimed at below is 15
    // units to the right of place 3's bubble, halfway between the two.
    Level("~/Character/Skeleton/Soap4")
        ->Transform()
        .SetAnchoredPosition(p3->Transform().anchoredPosition() + engine::Vector2{30, 0});
    const engine::Vector2 mid = Centre("~/Character/Skeleton/Soap3/Bubble") + engine::Vector2{15, 0};
    const engine::Vector2 bottle = Centre("~/Tools/SoapBottle");
    // The finger holds the bottle by its centre, but it is the nozzle that has to reach the place,
    // so the target is shifted by the distance between them. With a nozzle 40 units above the
    // centre, the finger ends 40 units below mid.
    const engine::Vector2 grab = bottle + (mid - Centre("~/Tools/SoapBottle/Spray"));
    harness->Press(bottle);
    harness->Move(grab);
    harness->Step();
    ASSERT_EQ(step->CurrentSoap(), 1);
    EXPECT_EQ(step->SoapDoneList().front()->GetNode().Name(), "Soap3") << "the first in list order";
    EXPECT_FALSE(step->CanSpawnSoap());
    // The waits bracket the end of the dip: after 0.3 s the count must still be 1, and after 0.45
    // s in all the second place must be filled with the finger not having moved.
    harness->StepSeconds(0.3);
    EXPECT_EQ(step->CurrentSoap(), 1) << "nothing while the nozzle dips";
    harness->StepSeconds(0.15);
    EXPECT_EQ(step->CurrentSoap(), 2) << "the other one on the first drag frame after the dip";
    EXPECT_EQ(step->SoapDoneList().back()->GetNode().Name(), "Soap4");
    harness->Release(grab);
    EXPECT_TRUE(Level("~/Tools/SoapBottle")->ActiveSelf()) << "stays where it is released";
    // Half a second outlasts the dip, so the nozzle can fill again. The bottle's centre is read
    // anew on each pass because it stays where the last drag left it.
    for (const char* place : {"Soap1", "Soap2"}) {
        harness->StepSeconds(0.5);
        const engine::Vector2 at = Centre("~/Tools/SoapBottle");
        harness->Drag(at,
                      at + (Centre(std::string("~/Character/Skeleton/") + place + "/Bubble") -
                            Centre("~/Tools/SoapBottle/Spray")),
                      12);
    }
    EXPECT_EQ(step->CurrentSoap(), 4);
    EXPECT_EQ(SlotState(3), State::Unlocked) << "completes when the last dip ends";
    harness->StepSeconds(0.45);
    EXPECT_EQ(SlotState(3), State::Done);
    harness->StepSeconds(0.4);
    EXPECT_FALSE(bar->isShowing) << "hidden (after its slide up)";
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(YellowSteps, HeadPhaseCompletesOnTheSummedProgress) {
    struct Case {
        std::vector<float> shares;
        bool completes;
    };
    // Whole is 3.0 and the limit is met at 2.85. The first two rows both add up to 2.85, one with
    // a card at only 0.85; the third adds up to 2.84 and just misses; the last shows that two
    // clean cards are not enough.
    const std::vector<Case> cases = {
        {{1.0f, 1.0f, 0.85f}, true},
        {{0.95f, 0.95f, 0.95f}, true},
        {{1.0f, 0.95f, 0.89f}, false},
        {{1.0f, 1.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.shares));
        // Every case needs a new run: the erased shares stay on the cards, and a completed phase
        // hides the dirt and changes the animation.
        const autoplay::WalkRun* run = FreshRun("accept");
        ASSERT_NE(run, nullptr);
        PlayPrefix("accept", First("accept", autoplay::WalkStep::Kind::Offer) + 1);
        StepUntilDraggable("~/Tools/ScouringPad");
        auto* step =
            Level("~/Steps/Step5")->GetComponent<MorviTransform::Yellow::CleanStep::CleanStepController>();
        EXPECT_TRUE(step->IsWatchingAds());
        for (int i = 0; i < 3; ++i)
            Level("~/Character/Skeleton/HeadDirt" + std::to_string(i + 1))
                ->GetComponent<engine::ScratchSurface>()
                ->SetErasedShare(c.shares[static_cast<std::size_t>(i)]);
        const engine::Vector2 pad = Centre("~/Tools/ScouringPad");
        harness->Press(pad);  // away from every card: nothing more is erased
        harness->Step();
        // The progress is the plain sum of the three shares, from 0 to 3, not their average.
        EXPECT_NEAR(step->CurrentHeadProgress(), c.shares[0] + c.shares[1] + c.shares[2], 0.01f);
        EXPECT_EQ(Level("~/Character/Skeleton/HeadDirt1")->ActiveSelf(), !c.completes);
        EXPECT_EQ(CurrentAnimation(), c.completes ? "open_eye2" : "close_eye2");
        harness->Release(pad);
    }
}

TEST_F(YellowSteps, LeavingDuringTheReactionOrTheEndingDoesNothingAfterwards) {
    // Counting one step past the offer takes the refusing run into the reaction, while the full
    // length of the accepting run leads into the ending.
    const std::size_t refuseOffer = First("refuse", autoplay::WalkStep::Kind::Offer);
    const std::size_t acceptSteps = walkthrough.FindRun("accept")->steps.size();
    ExpectLeavingLeavesNothingBehind(
        {
            {"during the reaction", "refuse", refuseOffer + 1, "", 1.0},
            {"during the ending", "accept", acceptSteps, "", 2.5},
        },
        {.seconds = 10, .clips = {"yellow/Happy"}});
}

}  // namespace
