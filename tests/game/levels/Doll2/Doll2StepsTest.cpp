// The Doll2 level's steps on the real game: the claw intro that holds the level until the mask is
// off, the wires' jolts, the hammer's one blow and its sound event, two soap places under the
// spray at once, the body's completion (every blob and the mean), the wipe sound across a
// release, and the ending's timing. Each test plays the level's walkthrough up to the step and
// then acts with the test harness's gestures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragByInterface.h"
#include "game/levels/Doll2/CleanStepController.h"
#include "game/levels/Doll2/Doll2LevelController.h"
#include "game/levels/Doll2/HammerStepController.h"
#include "game/levels/Doll2/PliersStepController.h"
#include "game/levels/Doll2/SoapStepController.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/game/levels/LevelStepsTest.h"

using engine::Node;
using MorviTransform::Doll2::Doll2LevelController;
using MorviTransform::Doll2::CleanStep::CleanPart;
using MorviTransform::Doll2::CleanStep::CleanStepController;
using MorviTransform::Doll2::HammerStep::HammerStepController;
using MorviTransform::Doll2::PliersStep::PliersStepController;
using MorviTransform::Doll2::SoapStep::SoapStepController;

namespace {

using leveltest::kFrame;
// Ends with a slash so that a node's name can be added directly; reaching the skeleton itself
// means cutting that last character off.
const std::string kSkeleton = "~/Character/Skeleton/";

// Chooses the Doll2 level and adds short ways to its cards, its clean step and its progress bar.
// Nothing is played in SetUp: each test goes through the walkthrough as far as it needs, then
// takes over with its own gestures.
class Doll2Steps : public leveltest::LevelStepsTest {
public:
    void SetUp() override { UseLevel("Doll2"); }

    // Carries a tool pressed at `grab` so that the point `grab` lands on `to`.
    void Carry(engine::Vector2 grab, engine::Vector2 to, int frames = 8) {
        // The tool stays pressed when this returns, so the caller checks what happens during the
        // drag and then releases at the point reached.
        harness->Press(grab);
        MoveTo(grab, to, frames);
    }
    // Counts every play recorded so far, including those from the walkthrough's part. A test that
    // cares only about its own plays has to subtract an earlier count.
    static std::size_t Plays(const std::string& clip) { return PlaysOf(clip).size(); }
    static float BarFill() {
        return Level("/UICanvas/UIScreenProgress/Panel/Fill")->GetComponent<engine::Image>()->fillAmount();
    }
    static engine::ScratchSurface* Card(const std::string& name) {
        return Level(kSkeleton + name)->GetComponent<engine::ScratchSurface>();
    }
    // Step nodes are counted from 1 while slots are counted from 0, so Step5 is the step reached
    // with PlayToSlot(4).
    static CleanStepController* Clean() {
        return Level("~/Steps/Step5")->GetComponent<CleanStepController>();
    }
};

// Only the walkthrough's first action is played, so the test is already watching when the intro
// starts and can time it from the first frame of crane1.
TEST_F(Doll2Steps, IntroHoldsTheLevelUntilTheMaskIsOffAndActsOnTheFirstSoundEventOnly) {
    PlayPrefix("accept", 1);  // the lobby tile
    auto* level = autoplay::WalkthroughPlayer::LevelRoot()->GetComponent<Doll2LevelController>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "crane1"; }, 120));
    // The zero point for both intro timings, read on the first frame that shows crane1; the
    // removal is expected 1.2 s after it and the end at 2.6 s.
    const double started = engine::Time::time();
    EXPECT_FALSE(level->IsIntroDone());
    EXPECT_TRUE(level->IsListeningToEvents());
    EXPECT_FALSE(Screen<UIScreenTools>()->isShowing) << "the tool bar waits for the intro";

    ASSERT_TRUE(harness->StepUntil([&] { return Plays("doll2/RemoveMask") == 1; }, 240));
    EXPECT_NEAR(engine::Time::time() - started, 1.2, 2 * kFrame + 1e-6) << "at the claw's sound event";
    // Listening ends with the first sound event. The count of one RemoveMask at the end of the
    // test confirms that no later event was acted on.
    EXPECT_FALSE(level->IsListeningToEvents()) << "it acts once";
    {
        // The claw is stopped before the mask's sound starts, not after it.
        const auto& calls = engine::AudioRecorder::Calls();
        // The size of the list stands for "not found". A missing mask call then fails the first
        // check, and a missing stop fails the second, as no index can be larger than it.
        std::size_t stop = calls.size(), mask = calls.size();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].kind == engine::AudioCallKind::Stop && calls[i].clip == "doll2/Claw") stop = i;
            if (calls[i].kind == engine::AudioCallKind::Play && calls[i].clip == "doll2/RemoveMask") mask = i;
        }
        ASSERT_LT(mask, calls.size());
        // Compared by place in the call list and not by time, because two calls made within one
        // frame could carry the same time.
        EXPECT_LT(stop, mask);
    }
    const double removed = PlaysOf("doll2/RemoveMask").front();
    // Long enough to take in the claw's return, due 0.2 s after the mask's sound.
    harness->StepSeconds(0.3);
    const auto claws = PlaysOf("doll2/Claw");
    ASSERT_EQ(claws.size(), 2u) << "the claw at the start and again after the mask";
    EXPECT_NEAR(claws[1] - removed, 0.2, 2 * kFrame + 1e-6);

    ASSERT_TRUE(harness->StepUntil([&] { return level->IsIntroDone(); }, 240));
    EXPECT_NEAR(engine::Time::time() - started, 2.6, 2 * kFrame + 1e-6) << "when crane1 completes";
    EXPECT_EQ(CurrentAnimation(), "idle2");
    ASSERT_TRUE(harness->StepUntil([&] { return Screen<UIScreenTools>()->isShowing; }, 240));
    EXPECT_EQ(Plays("doll2/RemoveMask"), 1u);
    // The message is evaluated only if the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// Each wire takes one unbroken drag: the jaws go to the wire's end, which picks it up, then on to
// the socket, which connects it and starts the jolt. The release comes after the connection and is
// not what causes it.
TEST_F(Doll2Steps, EachWireJoltsTheDollAndTheLastCompletesDuringItsJolt) {
    PlayToSlot(0, "~/Tools/Pliers");
    harness->StepSeconds(1.1);  // the input blocker of the pliers' arrival
    auto* step = Level("~/Steps/Step1")->GetComponent<PliersStepController>();
    const std::string jaws = "~/Tools/Pliers/Jaws";
    // The wires are taken from 3 down to 1, so wire 1 is the last and the one that completes the
    // step.
    for (int wire : {3, 2, 1}) {
        SCOPED_TRACE(wire);
        const std::string n = std::to_string(wire);
        EXPECT_TRUE(Level(kSkeleton + "WireRing" + n)->ActiveSelf()) << "the ring on the wire shows";
        const engine::Vector2 grab = Centre(jaws);
        Carry(grab, Centre(kSkeleton + "Wire" + n + "End"), 12);
        // The line is held as soon as the jaws arrive, with no release in between; the wire's ring
        // and its thunder must be hidden by then.
        ASSERT_TRUE(step->IsHavingALine());
        EXPECT_FALSE(Level(kSkeleton + "WireRing" + n)->ActiveSelf());
        EXPECT_FALSE(Level(kSkeleton + "Thunder" + n)->ActiveSelf());
        MoveTo(Centre(kSkeleton + "Wire" + n + "End"), Centre(kSkeleton + "Socket" + n), 12);
        ASSERT_FALSE(step->IsHavingALine());
        // Checked while the pliers are still pressed, which shows that the connection itself sets
        // off the jolt.
        EXPECT_EQ(CurrentAnimation(), "electric");
        harness->Release(Centre(kSkeleton + "Socket" + n));
        // Leaves before the 1.1 s wait, so that the completion is checked while the last jolt is
        // still playing. After the wait the doll would be back in idle2 and the check on
        // "electric" would fail.
        if (wire == 1) break;
        EXPECT_FALSE(step->IsStepCompleted());
        harness->StepSeconds(1.1);
        EXPECT_EQ(CurrentAnimation(), "idle2") << "after the jolt";
        // The pliers must be ready to grip again before the next pass reads the jaws' position and
        // presses there.
        StepUntilDraggable("~/Tools/Pliers");
    }
    EXPECT_TRUE(step->IsStepCompleted()) << "at once on the last connection";
    EXPECT_EQ(CurrentAnimation(), "electric") << "no completion animation of its own";
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Level(kSkeleton + "Spark" + std::to_string(i))->ActiveSelf());
    harness->StepSeconds(1.1);
    EXPECT_EQ(CurrentAnimation(), "idle2");
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// The blow starts on contact, the animation a little later, and the cracks go at the animation's
// sound event. The step listens to sound events from its start until it completes.
TEST_F(Doll2Steps, HammerBlowsOnceAndItsSoundEventHidesTheCracksOnlyDuringTheStep) {
    PlayToSlot(2, "~/Tools/Hammer");
    auto* step = Level("~/Steps/Step3")->GetComponent<HammerStepController>();
    EXPECT_TRUE(step->IsListeningToEvents());
    const engine::Vector2 grab = Centre("~/Tools/Hammer");
    Carry(grab, Centre(kSkeleton + "SlamArea"), 12);
    // True while the hammer is still pressed: reaching the slam area is enough and the release
    // adds nothing.
    EXPECT_TRUE(step->IsBlowing());
    harness->Release(Centre(kSkeleton + "SlamArea"));
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "hammer"; }, 60));
    // Timed from the first frame of the hammer animation and not from the contact, as both later
    // moments, 0.5 s and 1.0 s, belong to that animation.
    const double blow = engine::Time::time();
    EXPECT_FALSE(Level("~/Tools/Hammer")->ActiveSelf()) << "the rig swings its own hammer";
    EXPECT_TRUE(Level(kSkeleton + "CrackLine1")->ActiveSelf());
    ASSERT_TRUE(harness->StepUntil([&] { return Plays("doll2/Slam") == 1; }, 120));
    EXPECT_NEAR(engine::Time::time() - blow, 0.5, 2 * kFrame + 1e-6);
    // CrackLine1 was seen active when the animation began, so its absence here is the work of the
    // sound event.
    for (const char* gone : {"Bump", "CrackLine1", "CrackLine2"})
        EXPECT_FALSE(Level(kSkeleton + gone)->ActiveSelf());
    ASSERT_TRUE(harness->StepUntil([&] { return step->IsStepCompleted(); }, 120));
    EXPECT_NEAR(engine::Time::time() - blow, 1.0, 2 * kFrame + 1e-6) << "the hammer animation's length";
    EXPECT_FALSE(step->IsListeningToEvents()) << "later sound events are not the hammer's";
    EXPECT_EQ(CurrentAnimation(), "idle4");
    // A further second after completion gives a repeated slam time to show; the count must still
    // be one.
    harness->StepSeconds(1.0);
    EXPECT_EQ(Plays("doll2/Slam"), 1u);
    // Cuts off the final slash of the prefix to name the skeleton node itself.
    EXPECT_NEAR(Level(kSkeleton.substr(0, kSkeleton.size() - 1))->Transform().anchoredPosition().x, 0, 0.5f)
        << "the doll is back in the middle";
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// With all four places in reach, the step must still take them one per frame, and the fourth must
// complete it on its own frame with no extra wait.
TEST_F(Doll2Steps, SoapPlacesUnderTheSprayFillOnePerFrameAndTheLastCompletesAtOnce) {
    PlayToSlot(3, "~/Tools/SoapBottle");
    auto* step = Level("~/Steps/Step4")->GetComponent<SoapStepController>();
    ASSERT_EQ(step->MaxSoap(), 4);
    // Every place under one spot: the spray covers all four at once.
    const engine::Vector3 spot = Level(kSkeleton + "Soap1")->Transform().position();
    for (const char* s : {"Soap2", "Soap3", "Soap4"}) Level(kSkeleton + s)->Transform().SetPosition(spot);
    for (const char* s : {"Soap1", "Soap2", "Soap3", "Soap4"})
        EXPECT_TRUE(Level(kSkeleton + s + std::string("/Circle"))->ActiveSelf()) << s << "'s ring";
    // The count up to here is subtracted later, leaving the four plays of this test.
    const std::size_t soapBefore = Plays("doll2/Soap");
    const engine::Vector2 grab = Centre("~/Tools/SoapBottle");
    // The bottle is gripped at its centre, but the spray's Detect point has to meet the blob, so
    // the carry is the distance between those two. If Detect sits 50 to the left of the grip and
    // the blob is at 200, the grip goes to 250.
    Carry(grab, grab + (Centre(kSkeleton + "Soap1/Blob") - Centre("~/Tools/SoapBottle/Detect")), 12);
    // The frame the spray reached the spot filled one place; each further frame one more.
    const std::vector<std::size_t> expectLeft = {3, 2, 1, 0};
    std::size_t framesAfter = 0;
    for (std::size_t left : expectLeft) {
        // No step on the first pass, because the last move of the carry has already filled one
        // place.
        if (framesAfter++ > 0) harness->Step();
        EXPECT_EQ(step->SoapLeft(), left);
        if (left > 0) {
            EXPECT_FALSE(step->IsStepCompleted());
            // With 3, 2 and 1 places left the bar stands at 0.25, 0.5 and 0.75. It is not read at
            // 0, where the step is complete and the progress screen is on its way out.
            EXPECT_NEAR(BarFill(), (4.0f - static_cast<float>(left)) / 4.0f, 1e-4f);
        }
    }
    EXPECT_TRUE(step->IsStepCompleted()) << "at once with the last place";
    EXPECT_EQ(Plays("doll2/Soap") - soapBefore, 4u);
    EXPECT_FALSE(Level(kSkeleton + "Soap4/Circle")->ActiveSelf());
    harness->StepSeconds(0.5);
    EXPECT_FALSE(Screen<UIScreenProgress>()->isShowing);
    EXPECT_FLOAT_EQ(Level(kSkeleton + "Soap4/Blob")->Transform().localScale().x, 1.0f);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// Two conditions have to hold together, so two rows miss one each: a blob is left with the cards
// at 1.0, or the cards stand at 0.9 with every blob gone. Only the third meets both, exactly on
// the limit.
TEST_F(Doll2Steps, BodyIsDoneOnlyWithEveryBlobWipedAndTheMeanAtTheDoneValue) {
    struct Case {
        const char* what;
        int blobsUnderPad;  // of the four, moved under the pad's rest
        float share;        // both cards erased to this share
        bool done;
    };
    const std::vector<Case> cases = {
        {"a blob left, cards clean", 3, 1.0f, false},
        {"every blob, mean just under", 4, 0.9f, false},
        {"every blob, mean exactly 0.95", 4, 0.95f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for every row, since wiped blobs, erased cards and an accepted completion
        // would carry over into the next.
        ASSERT_NE(FreshRun("accept"), nullptr);
        PlayToSlot(4, "~/Tools/ScouringPad");
        CleanStepController* step = Clean();
        // Blobs are moved to the pad's resting place, so pressing the pad without moving it is
        // enough to wipe them.
        const engine::Vector3 padAt = Level("~/Tools/ScouringPad")->Transform().position();
        for (int i = 1; i <= c.blobsUnderPad; ++i)
            Level(kSkeleton + "Soap" + std::to_string(i))->Transform().SetPosition(padAt);
        const engine::Vector2 home = Centre("~/Tools/ScouringPad");
        harness->Press(home);
        // Five frames are enough for up to four blobs at one a frame; a blob that was not moved
        // stays out of reach and must still be counted.
        harness->Step(5);  // one blob a frame
        EXPECT_EQ(step->BlobsLeft(CleanPart::Body), static_cast<std::size_t>(4 - c.blobsUnderPad));
        for (const char* card : {"BodyDirt1", "BodyDirt2"}) {
            // 0.95 is 19 / 20, so only a cell count divisible by 20 can hold it exactly: 200 cells
            // give 190. Otherwise rounding could put the third row just under the done value.
            ASSERT_EQ(Card(card)->TotalCells() % 20, 0) << card << ": a share of 0.95 lands exactly";
            Card(card)->SetErasedShare(c.share);
        }
        EXPECT_FALSE(step->Offer().IsAnswered());
        // Compared for equality on purpose: both cards have the same share, so their mean is that
        // share, and the limit itself is being tested.
        EXPECT_EQ(step->GetProgress(), c.share);
        // Setting the shares completes nothing by itself; the drag frame that follows reads them.
        // If the part is done, the pad is locked and the dirt hidden on that same frame.
        harness->Step();
        auto* pad = Level("~/Tools/ScouringPad")->GetComponent<RyxDrag::DragByInterface>();
        EXPECT_EQ(pad->CanDrag(), !c.done);
        EXPECT_EQ(Level(kSkeleton + "BodyDirt1")->ActiveSelf(), !c.done);
        harness->Release(home);
        harness->StepSeconds(1.0);
        // The offer for the face is the visible sign that the body is finished, so it must stay
        // away in the rows that miss a condition.
        EXPECT_EQ(Screen<UIScreenAdsTool>()->isShowing, c.done) << "the face offer";
        EXPECT_EQ(step->CurrentCleaningPart(), c.done ? CleanPart::Face : CleanPart::Body);
        // The unfinished rows are then completed, which shows that an earlier failed attempt does
        // not block the body: the first still lacks a blob, the second lacks erased cells.
        if (!c.done) {
            // Wiping the rest and erasing later completes on the first drag frame that reaches it.
            for (int i = 1; i <= 4; ++i)
                Level(kSkeleton + "Soap" + std::to_string(i))->Transform().SetPosition(padAt);
            harness->Press(home);
            harness->Step(5);
            for (const char* card : {"BodyDirt1", "BodyDirt2"}) Card(card)->SetErasedShare(0.95f);
            harness->Step();
            EXPECT_FALSE(pad->CanDrag()) << "done on the frame that reached the done value";
            harness->Release(home);
        }
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

// The sound is tied to the pad coming onto the body, not to the press. The wiping state outlasts a
// release and falls only once the pad is off the body.
TEST_F(Doll2Steps, WipeSoundStaysOffAfterAReleaseOnTheBodyUntilThePadLeavesAndComesBack) {
    PlayToSlot(4, "~/Tools/ScouringPad");
    CleanStepController* step = Clean();
    const engine::Vector2 home = Centre("~/Tools/ScouringPad");
    const engine::Vector2 body = Centre(kSkeleton + "BodyArea");
    Carry(home, body, 12);
    EXPECT_TRUE(step->IsWiping());
    EXPECT_EQ(Plays("doll2/Wipe"), 1u);
    EXPECT_FALSE(Level(kSkeleton + "BodyOutline")->ActiveSelf()) << "the hint goes for good";
    // The sum of both cards is the baseline for showing, after the second grab, that dirt is still
    // being removed.
    const float erased = Card("BodyDirt1")->Progress() + Card("BodyDirt2")->Progress();
    EXPECT_GT(erased, 0.0f);
    harness->Release(body);
    EXPECT_TRUE(step->IsWiping()) << "a release leaves the state as it was";
    StepUntilDraggable("~/Tools/ScouringPad");
    // Grabbed again and straight back onto the body: quiet until it has left the body once.
    harness->Press(home);
    // The state has been cleared by the time the pad is pressed at its rest, and the count is
    // still one. Coming onto the body again is therefore a new entry and plays the sound a second
    // time.
    EXPECT_FALSE(step->IsWiping()) << "off the body at its rest";
    EXPECT_EQ(Plays("doll2/Wipe"), 1u);
    MoveTo(home, body, 12);
    EXPECT_EQ(Plays("doll2/Wipe"), 2u);
    MoveTo(body, body + engine::Vector2(60, -40), 6);
    EXPECT_GT(Card("BodyDirt1")->Progress() + Card("BodyDirt2")->Progress(), erased) << "erasing goes on";
    harness->Release(body + engine::Vector2(60, -40));
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// Plays both answers from start to finish and times the ending from what is on screen: the crane's
// first frame, the final animation's first frame and the finish screen. Accepting leads to crane3
// and final2, refusing to crane2 and final.
TEST_F(Doll2Steps, EndingPlaysTheAnswersCraneAndCompletesNineSixSecondsAfterTheFinal) {
    struct Case {
        const char* run;
        const char* crane;
        const char* finale;
    };
    for (const Case& c : std::vector<Case>{{"accept", "crane3", "final2"}, {"refuse", "crane2", "final"}}) {
        SCOPED_TRACE(c.run);
        const autoplay::WalkRun* run = FreshRun(c.run);
        ASSERT_NE(run, nullptr);
        autoplay::WalkthroughPlayer player(walkthrough, *run);
        // Minus one means not seen yet. Each time is stored only while it is still negative, so it
        // keeps the first sighting and later frames do not move it.
        double craneAt = -1, finalAt = -1, finishAt = -1;
        PlayWatching(player, [&] {
            const std::string now = CurrentAnimation();
            if (craneAt < 0 && now == c.crane) craneAt = engine::Time::time();
            if (finalAt < 0 && now == c.finale) finalAt = engine::Time::time();
            if (finishAt < 0 && Screen<FinishScreen>()->isShowing) finishAt = engine::Time::time();
        });
        ASSERT_TRUE(player.passed()) << player.error();
        // Only the crane needs a check of its own: if the final animation were never seen, its -1
        // would make the difference negative and the 3.4 s check would fail.
        ASSERT_GE(craneAt, 0);
        EXPECT_NEAR(finalAt - craneAt, 3.4, 2 * kFrame + 1e-6) << "the crane's length";
        // Measured from the start of the final animation, so the crane's 3.4 s are not part of it;
        // from the crane's first frame to the finish screen it is 13 s.
        EXPECT_NEAR(finishAt - finalAt, 9.6, 2 * kFrame + 1e-6);
        EXPECT_TRUE(Clean()->IsStepCompleted());
    }
}

}  // namespace
