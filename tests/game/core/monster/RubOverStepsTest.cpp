// The rub-over steps: the trimmer's least counted move (a fifteenth of the screen height), its
// sound stopping off the head, and the comb's 150-unit reach.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/levels/Grimace/GrimaceStepCombHairclip.h"
#include "game/levels/Grimace/GrimaceStepEyesbrow.h"
#include "game/levels/MrTomato/MrTomatoStepTrimmer.h"
#include "game/levels/Sheep/SheepStepLeftEye.h"
#include "game/levels/Sheep/SheepStepRightEye.h"
#include "game/levels/Sheep/SheepStepRightEye2.h"
#include "tests/game/core/monster/StepBench.h"

namespace {

// Each test builds a step in code on the bench's level, puts its objects into the step's fields by
// name, and then plays the finger itself: it raises pick-up, drag and drop events, moves
// rectangles and advances frames. Results are read from the step's progress, the recorded audio
// calls and the finish events the bench collects. A drag event moves nothing here, so a test must
// set the position as well. Tests with several cases call TearDown, SetUp and Boot for each case,
// so progress, sounds and finishes start afresh.
class RubOverStepsTest : public monstertest::StepBench {
protected:
    // Needs Boot first, because the objects are created under the bench's level. Trimmer, zone and
    // lemon share the centre (540, 1000). The lemon is 1000 x 600, so it covers x 40 to 1040 and y
    // 700 to 1300, which decides which drags below are on the head.
    MrTomatoStepTrimmer* Trimmer() {
        auto* s = AddStep<MrTomatoStepTrimmer>();
        trimmer = RectWith<UIDragAndDrop>("Trimmer", {540, 1000}, {80, 80});
        zone = Rect("Zone", {540, 1000}, {10, 10});
        lemon = RectWith<engine::CanvasGroup>("Lemon", {540, 1000}, {1000, 600});
        coretest::SetField(*s, "_trimmer", trimmer);
        coretest::SetField(*s, "_trimZone", zone);
        coretest::SetField(*s, "_lemonBefore", lemon);
        coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
        return s;
    }
    // Moves the trimmer (and its zone) to x and raises a drag event.
    void DragTo(float x, float y = 1000) {
        // The zone is a sibling of the trimmer here, not its child, so it has to be moved too.
        // Both are placed before the event is raised, so that a handler reading their positions
        // finds the new spot.
        trimmer->Transform().SetPosition(engine::Vector3(x, y, 0));
        zone->SetPosition(engine::Vector3(x, y, 0));
        trimmer->OnDragging.Raise({x, y});
    }
    // Set by Trimmer() for the current level. After another Boot, Trimmer() must run again before
    // these are used.
    UIDragAndDrop* trimmer = nullptr;
    engine::RectTransform* zone = nullptr;
    engine::CanvasGroup* lemon = nullptr;
};

TEST_F(RubOverStepsTest, TrimmerCountsOnlyMovesLongerThanAFifteenthOfTheScreen) {
    const float offset = 1920.0f / 15;  // 128
    struct Row {
        const char* name;
        float step;
        bool counts;
    };
    // The steps are 127, 128, 128.5 and 256 units. The row at exactly 128 must not count, so the
    // limit is a strict "greater than". These values are exact in a float, so rounding can't tip
    // the comparison.
    const Row rows[] = {{"a little short", offset - 1, false},
                        {"exactly the offset", offset, false},
                        {"just longer", offset + 0.5f, true},
                        {"twice the offset", 2 * offset, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The test framework sets the bench up only once per test, so each row renews it by hand.
        // The first pass tears down a bench that never booted, which means TearDown runs with a
        // default finishToken.
        TearDown();
        SetUp();
        Boot();
        MrTomatoStepTrimmer* s = Trimmer();
        Begin(s);
        trimmer->OnPickup.Raise();
        // Rubbed to and fro in steps of r.step for 3 s, one drag event a frame.
        float x = 540;
        for (int f = 0; f < 180 && finishes.empty(); ++f) {
            harness->Step();
            // Only two points are visited, 540 and 540 + step, so short moves can't add up: with a
            // step of 127 the trimmer is never more than 127 from where it began.
            x = (f % 2 == 0) ? 540 + r.step : 540;
            DragTo(x);
        }
        if (r.counts) {
            EXPECT_EQ(finishes.size(), 1u);
            EXPECT_FLOAT_EQ(s->Progress(), 100);
            EXPECT_FLOAT_EQ(lemon->alpha(), 0);
        } else {
            EXPECT_TRUE(finishes.empty());
            EXPECT_FLOAT_EQ(lemon->alpha(), 1);
            EXPECT_FLOAT_EQ(s->Progress(), 0);
            // A move too short to count must not start the sound either.
            EXPECT_TRUE(Plays("MrTomato_Trimmer").empty());
        }
    }
}

// The same rub (the finger to and fro at 1000 points a second) shaves the head in the same game
// time at 30 and at 120 frames a second.
TEST_F(RubOverStepsTest, TrimmerTakesTheSameTimeAtAnyFrameRate) {
    std::vector<double> seconds;
    for (double step : {1.0 / 30, 1.0 / 120}) {
        SCOPED_TRACE(step);
        TearDown();
        SetUp();
        Boot();
        MrTomatoStepTrimmer* s = Trimmer();
        Begin(s);
        trimmer->OnPickup.Raise();
        double t = 0;
        // The 30 s cap ends the loop if the step never finishes; the assertion after it then
        // reports the failure.
        while (finishes.empty() && t < 30) {
            // The frame length is passed explicitly, which is what lets one test run at two frame
            // rates.
            engine::World::Get().Frame(step);
            t += step;
            // A triangle wave 400 points wide around the head's centre.
            const double phase = std::fmod(t * 1000, 800);
            // At t = 0.5 the phase is 500, past the turn, so x = 340 + 300 = 640 on the way back.
            // x stays within 340 to 740, on the head. A frame moves the finger about 33 points at
            // 30 frames a second and 8 at 120, both under 128, so moves must be measured over
            // several frames: 4 and 16 of them, about 133 points either way.
            DragTo(static_cast<float>(340 + (phase < 400 ? phase : 800 - phase)));
        }
        // This has to be an ASSERT: it leaves the test before the comparison below could read a
        // missing entry of seconds.
        ASSERT_EQ(finishes.size(), 1u) << "not shaved after " << t << " s";
        seconds.push_back(t);
    }
    EXPECT_NEAR(seconds[0], seconds[1], 0.1 * seconds[0]);
}

TEST_F(RubOverStepsTest, TrimmerOffTheHeadStopsItsSoundAtOnceAndRestartsOnTheFirstCountedMove) {
    Boot();
    MrTomatoStepTrimmer* s = Trimmer();
    Begin(s);
    trimmer->OnPickup.Raise();
    harness->Step();
    // From 540 to 700 is 160 units, over the 128 needed.
    DragTo(700);  // counted
    EXPECT_TRUE(s->IsTrimming());
    harness->Step();
    ASSERT_EQ(Plays("MrTomato_Trimmer").size(), 1u);
    harness->StepSeconds(0.5);  // resting on the head keeps the sound going while held
    EXPECT_TRUE(s->IsTrimming());
    // Stops may already have been recorded, so the count is taken just before leaving the head and
    // only its growth is checked.
    std::size_t stops = engine::AudioRecorder::Calls(engine::AudioCallKind::Stop).size();
    // y 1500 is beyond the lemon's edge at 1300. No frame is stepped before the checks, so the
    // drag event itself has to stop the sound.
    DragTo(540, 1500);  // off the head
    EXPECT_FALSE(s->IsTrimming());
    EXPECT_GT(engine::AudioRecorder::Calls(engine::AudioCallKind::Stop).size(), stops);
    std::size_t plays = Plays("MrTomato_Trimmer").size();
    harness->StepSeconds(1.0);
    EXPECT_EQ(Plays("MrTomato_Trimmer").size(), plays);  // silent while off
    DragTo(540);                                         // back on, counted (far from the last counted spot)
    harness->Step();
    EXPECT_EQ(Plays("MrTomato_Trimmer").size(), plays + 1);
}

TEST_F(RubOverStepsTest, CombCountsWithin150UnitsOfItsArea) {
    struct Row {
        float distance;
        bool counts;
    };
    // The reach includes 150 itself. It is measured from the area's centre: the area is 100 units
    // high, so a comb 150.01 from the centre is only 100.01 from the edge and still must not
    // count.
    const Row rows[] = {{0, true}, {150, true}, {150.01f, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        TearDown();
        SetUp();
        Boot();
        auto* s = AddStep<GrimaceStepCombHairclip>();
        auto* comb1 = RectWith<UIDragAndDrop>("Comb1", {200, 300}, {80, 80}, false);
        auto* comb2 = RectWith<UIDragAndDrop>("Comb2", {800, 300}, {80, 80}, false);
        coretest::SetField(*s, "_comb1", comb1);
        coretest::SetField(*s, "_comb2", comb2);
        coretest::SetField(*s, "_target1", Rect("Area1", {300, 1200}, {100, 100}, false));
        coretest::SetField(*s, "_target2", Rect("Area2", {700, 1200}, {100, 100}, false));
        auto* hair1 = RectWith<engine::CanvasGroup>("Combed1", {300, 1200});
        hair1->SetAlpha(0);
        coretest::SetField(*s, "_combedHair1", hair1);
        coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
        Begin(s);
        harness->Step();
        // Both combs were created inactive, so it is the step that shows the first one.
        EXPECT_TRUE(comb1->GetNode().ActiveSelf());
        EXPECT_FALSE(comb2->GetNode().ActiveSelf());
        comb1->OnPickup.Raise();
        comb1->Transform().SetPosition(engine::Vector3(300, 1200 + r.distance, 0));
        // Thirty frames are half a second at 60 frames a second, which brings the first hair to
        // 0.5.
        for (int f = 0; f < 30; ++f) {
            harness->Step();
            comb1->OnDragging.Raise({300, 1200 + r.distance});
        }
        if (!r.counts) {
            EXPECT_FLOAT_EQ(s->FirstBushHairProgress(), 0);
            EXPECT_FLOAT_EQ(s->Progress(), 0);
            // The rest of the body continues a half-finished brush, which a comb out of reach
            // doesn't have.
            continue;
        }
        EXPECT_NEAR(s->FirstBushHairProgress(), 0.5f, 0.01f);
        EXPECT_NEAR(hair1->alpha(), 0.5f, 0.01f);
        // Each hair is worth half of the bar, so half of the first hair reads 0.5 * 50 = 25.
        EXPECT_NEAR(s->Progress(), 25, 0.5f);
        EXPECT_FALSE(comb2->GetNode().ActiveSelf());  // only when the first hair is done
        // Dropping the comb before that brings its tutorial back.
        comb1->OnDrop.Raise();
        harness->Step();
        EXPECT_TRUE(level->Find("Hand")->ActiveSelf());
        comb1->OnPickup.Raise();
        // About 30 more frames are needed; 40 leaves a margin, and the loop stops once the state
        // has moved on.
        for (int f = 0; f < 40 && s->CurrentState() == GrimaceStepCombHairclip::State::BrushHair1; ++f) {
            harness->Step();
            comb1->OnDragging.Raise({300, 1200 + r.distance});
        }
        harness->Step();
        EXPECT_FLOAT_EQ(s->FirstBushHairProgress(), 1);
        EXPECT_TRUE(comb2->GetNode().ActiveSelf());
        EXPECT_FALSE(comb1->GetNode().ActiveSelf());
        EXPECT_NEAR(s->Progress(), 50, 0.01f);
    }
}

// The glass resting still on the eye keeps it growing as long as the last drag event found it
// there; 100 / 120 s of holding in all, over any number of holds.
TEST_F(RubOverStepsTest, SheepEyeGrowsWhileTheGlassRestsOnItAndFinishesAtHundred) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right eye" : "left eye");
        TearDown();
        SetUp();
        Boot();
        // The cast gives both branches of the conditional a common type, since pointers to two
        // sibling classes don't convert to each other.
        SheepMagnifyingGlassStep* s =
            right ? static_cast<SheepMagnifyingGlassStep*>(AddStep<SheepStepRightEye>())
                  : AddStep<SheepStepLeftEye>();
        auto* glass = RectWith<UIDragAndDrop>("Glass", {200, 300}, {80, 80});
        engine::RectTransform* hit = Rect("GlassHit", {200, 300}, {10, 10});
        auto* eye = RectWith<engine::Image>("Eye", {540, 1200}, {200, 200}, false);
        coretest::SetField(*s, "_magnifyingGlassMovable", glass);
        coretest::SetField(*s, "_glassHitpoint", hit);
        coretest::SetField(*s, "_eyeHitbox", Rect("EyeBox", {540, 1200}, {200, 200}));
        coretest::SetField(*s, "_eyeImage", eye);
        Begin(s);
        EXPECT_TRUE(eye->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(eye->Transform().localScale().x, 0);
        glass->OnPickup.Raise();
        // The hit point is a separate rectangle here, so it is placed on the eye by hand.
        hit->SetPosition(engine::Vector3(540, 1200, 0));
        glass->OnDragging.Raise({540, 1200});  // then no more drag events: the glass rests
        harness->StepSeconds(0.5);
        // 0.5 s at 120 a second is 60. The tolerance of 2.5 allows for one frame more or less,
        // which is 2 units.
        EXPECT_NEAR(s->CurrentProgress(), 60, 2.5);
        EXPECT_FLOAT_EQ(s->Progress(), 0);  // the base bar is not written
        glass->OnDrop.Raise();
        harness->StepSeconds(0.5);
        EXPECT_NEAR(s->CurrentProgress(), 60, 2.5);  // kept while off the eye
        glass->OnPickup.Raise();
        glass->OnDragging.Raise({540, 1200});
        harness->StepSeconds(0.3);  // 96 so far
        EXPECT_TRUE(finishes.empty());
        harness->StepSeconds(0.05);
        // 0.05 s more adds 6 to the 96, so the sum would be 102; the exact 100 shows that progress
        // is capped.
        EXPECT_FLOAT_EQ(s->CurrentProgress(), 100);
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_FALSE(glass->GetNode().ActiveSelf());
        // Only the right eye's step changes the skin to "big_eye".
        EXPECT_EQ(monster->Skeleton().SkinName() == "big_eye", right);
    }
}

TEST_F(RubOverStepsTest, SheepSecondChanceSkippedAfterASuccessNeverShowsItsGlass) {
    Boot();
    auto* first = AddStep<SheepStepRightEye>(1);
    auto* second = AddStep<SheepStepRightEye2>(2);
    auto* glass = RectWith<UIDragAndDrop>("Glass2", {200, 300}, {80, 80}, false);
    coretest::SetField(*second, "_lastStep", first);
    coretest::SetField(*second, "_magnifyingGlassMovable", glass);
    // The link to the first step was set after the node was enabled, so the second step is enabled
    // again to subscribe with it in place.
    Rewire(second);
    first->Init(monster);
    second->Init(monster);
    first->Begin();
    first->Finish();
    // Finishing the first step is what marks the second as a success.
    EXPECT_TRUE(second->IsSuccess);
    // A skipped step still raises its finish event, the second one here, but with fx false.
    second->Skip();
    EXPECT_FALSE(glass->GetNode().ActiveSelf());
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_FALSE(finishes[1].fx);
}

TEST_F(RubOverStepsTest, EyebrowBarReadsFiftyWhenTheLeftSideIsDone) {
    using S = GrimaceStepEyesbrow::State;
    Boot();
    auto* s = AddStep<GrimaceStepEyesbrow>();
    // Builds a hand with its own canvas group and a 10 x 10 ink child carrying another, and
    // returns both so they can go into separate fields.
    auto makeHand = [&](const std::string& name, engine::Vector2 at) {
        auto* hand = RectWith<UIDragAndDrop>(name, at, {80, 80});
        hand->GetNode().AddComponent<engine::CanvasGroup>();
        engine::Node* inkNode = hand->GetNode().CreateChild(name + "Ink");
        auto* ink = inkNode->AddComponent<engine::CanvasGroup>();
        inkNode->Transform().SetSizeDelta({10, 10});
        return std::pair{hand, ink};
    };
    auto [left, leftInk] = makeHand("LeftHand", {200, 300});
    auto [right, rightInk] = makeHand("RightHand", {800, 300});
    auto* leftBrow = RectWith<engine::CanvasGroup>("LeftBrow", {300, 1300}, {200, 80});
    auto* rightBrow = RectWith<engine::CanvasGroup>("RightBrow", {700, 1300}, {200, 80});
    coretest::SetField(*s, "_leftHand", left);
    coretest::SetField(*s, "_rightHand", right);
    coretest::SetField(*s, "_leftHandInk", leftInk);
    coretest::SetField(*s, "_rightHandInk", rightInk);
    coretest::SetField(*s, "_leftEyebrown", leftBrow);
    coretest::SetField(*s, "_rightEyebrown", rightBrow);
    harness->Step();  // the hands' groups and rectangles are taken when the step starts
    Begin(s);
    harness->Step();
    EXPECT_FALSE(right->GetNode().ActiveSelf());
    // Holds the hand on one spot, with a drag event a frame, until the step reaches the wanted
    // state or 120 frames have passed. The extra frame at the end lets the step act on its new
    // state before the checks.
    auto rub = [&](UIDragAndDrop* hand, engine::Vector2 at, S until) {
        hand->OnPickup.Raise();
        hand->Transform().SetPosition(engine::Vector3(at.x, at.y, 0));
        for (int f = 0; f < 120 && s->CurrentState() != until; ++f) {
            harness->Step();
            hand->OnDragging.Raise(at);
        }
        harness->Step();
    };
    rub(left, {300, 1300}, S::RightHand);
    // The side's own progress runs to 100 while the whole bar is only at 50.
    EXPECT_FLOAT_EQ(s->LeftEyebrowProgress(), 100);
    EXPECT_FLOAT_EQ(s->Progress(), 50);
    EXPECT_NEAR(leftBrow->alpha(), 0, 0.02f);
    EXPECT_TRUE(right->GetNode().ActiveSelf());
    EXPECT_FALSE(left->IsEnabled());
    rub(right, {700, 1300}, S::DrawnEyesLash);
    EXPECT_FLOAT_EQ(s->Progress(), 100);
    ASSERT_EQ(s->CurrentState(), S::DrawnEyesLash);
    harness->StepSeconds(5.0);
    EXPECT_TRUE(finishes.empty());
    // The finish must come between 5.0 and 5.15 s of waiting, counted from the end of the rub.
    harness->StepSeconds(0.15);
    EXPECT_EQ(finishes.size(), 1u);
    // One play for each hand's hold.
    EXPECT_EQ(Plays("Grimace_Draw_Eyebrow").size(), 2u);
}

}  // namespace
