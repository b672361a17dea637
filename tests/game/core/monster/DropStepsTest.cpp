// The eye-drop steps (end times, progress and skins of all six), their second-chance links, and
// the scissors' stages: a drop off the current target keeps the stage, the cut's buzz dies with
// the level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/levels/Grimace/GrimaceStepBurger.h"
#include "game/levels/Grimace/GrimaceStepTape.h"
#include "game/levels/Huggy/HuggyStepLeftEye.h"
#include "game/levels/Huggy/HuggyStepRightEye.h"
#include "game/levels/Huggy/HuggyStepRightEye2.h"
#include "game/levels/Huggy/HuggyStepScissors.h"
#include "game/levels/Mommy/MommyStepCandy.h"
#include "game/levels/MrTomato/MrTomatoStepChillies.h"
#include "game/levels/MrTomato/MrTomatoStepEyeDropsLeft.h"
#include "game/levels/MrTomato/MrTomatoStepEyeDropsRight.h"
#include "game/levels/MrTomato/MrTomatoStepEyeDropsRightAgain.h"
#include "game/levels/Sheep/SheepStepEars.h"
#include "tests/game/core/monster/StepBench.h"

namespace {

class DropStepsTest : public monstertest::StepBench {};

TEST_F(DropStepsTest, EyeDropsEndTheirWayWithTheirProgressAndSkin) {
    // The order matters: the test uses kind >= ML to tell the MrTomato rows, which need an eye
    // object, from the Huggy rows.
    enum Kind { HL, HR, HR2, ML, MR, MR2 };
    struct Row {
        const char* name;
        Kind kind;
        float atBegin;       // Progress right after Begin
        float atTap;         // right after the tap
        float atEnd;         // when the step finishes
        double endAfterTap;  // seconds
        bool fx;             // success effect
        bool adSkin;
    };
    // The Huggy steps keep their starting progress at the tap and reach the end value later (50,
    // 50, 100), while the MrTomato steps jump at the tap itself (50, 100, 100).
    const Row rows[] = {
        {"HuggyStepLeftEye", HL, 0, 0, 50, 3.0, false, false},
        {"HuggyStepRightEye", HR, 50, 50, 100, 3.0, true, true},
        {"HuggyStepRightEye2", HR2, 50, 50, 100, 3.0, true, true},
        {"MrTomatoStepEyeDropsLeft", ML, 0, 50, 50, 1.5, true, false},
        {"MrTomatoStepEyeDropsRight", MR, 50, 100, 100, 1.5, true, true},
        {"MrTomatoStepEyeDropsRightAgain", MR2, 50, 100, 100, 1.5, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // gtest runs SetUp once per TEST_F, so each row restarts the bench by hand; the checks for
        // exactly one finish and one sound hold for a single row only.
        TearDown();
        SetUp();
        Boot();
        GrellTransformStepController* s = nullptr;
        switch (r.kind) {
            case HL:
                s = AddStep<HuggyStepLeftEye>();
                break;
            case HR:
                s = AddStep<HuggyStepRightEye>();
                break;
            case HR2:
                s = AddStep<HuggyStepRightEye2>();
                break;
            case ML:
                s = AddStep<MrTomatoStepEyeDropsLeft>();
                break;
            case MR:
                s = AddStep<MrTomatoStepEyeDropsRight>();
                break;
            case MR2:
                s = AddStep<MrTomatoStepEyeDropsRightAgain>();
                break;
        }
        auto* bottle = RectWith<engine::Button>("Bottle", {540, 1300});
        engine::RectTransform* drop = Rect("Drop", {540, 1200}, {20, 20}, false);
        coretest::SetField(*s, "_eyeDrops", bottle);
        coretest::SetField(*s, "_drop", drop);
        coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
        engine::CanvasGroup* eye = nullptr;
        // Only the MrTomato rows have an eye group. It starts fully transparent, so the alpha of 1
        // checked at the end must come from the step.
        if (r.kind >= ML) {
            eye = RectWith<engine::CanvasGroup>("Eye", {540, 1000});
            eye->SetAlpha(0);
            coretest::SetField(*s, "_eye", eye);
        }
        Begin(s);
        EXPECT_TRUE(bottle->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(s->Progress(), r.atBegin);
        // One frame passes first, so the tap does not share a frame with Begin.
        harness->Step();
        double tap = Since();
        bottle->Press();
        EXPECT_FALSE(bottle->interactable());
        bottle->Press();  // a second tap changes nothing
        EXPECT_FLOAT_EQ(s->Progress(), r.atTap);
        // Brackets the finish: for a 1.5 s step nothing may have finished at 1.4 s, and exactly
        // one finish must exist at 1.55 s. A second tap that counted would show up as an extra
        // finish or sound.
        harness->StepRealSeconds(r.endAfterTap - 0.1);
        EXPECT_TRUE(finishes.empty());
        harness->StepRealSeconds(0.15);
        ASSERT_EQ(finishes.size(), 1u);
        // The finish can only fall on a frame boundary, hence a tolerance in frames rather than an
        // exact time.
        EXPECT_NEAR(finishes[0].at - tap, r.endAfterTap, 2.5 * kFrame);
        EXPECT_EQ(finishes[0].fx, r.fx);
        EXPECT_NEAR(s->Progress(), r.atEnd, 0.01);
        EXPECT_FALSE(bottle->GetNode().ActiveSelf());
        // Comparing the two booleans checks both directions: the left-eye rows fail if the skin
        // does become "ad".
        EXPECT_EQ(monster->Skeleton().SkinName() == "ad", r.adSkin);
        // The pointer stays null for the Huggy rows, which have no eye to check.
        if (eye) EXPECT_FLOAT_EQ(eye->alpha(), 1);
        EXPECT_EQ(Plays("Huyggy_Water_Drop").size(), 1u);
        EXPECT_EQ(Plays("Huggy_Eye_Change").size(), 1u);
    }
}

// The second chance of a right eye: a played first try makes it successful (so the level skips
// it); a refused one leaves it to be played, and playing it marks both; re-enabling keeps one
// subscription.
TEST_F(DropStepsTest, EyeDropSecondChancesFollowTheirRightEye) {
    struct Row {
        const char* name;
        bool mrTomato;
        bool firstTryPlayed;
    };
    const Row rows[] = {{"Huggy played", false, true},
                        {"Huggy refused", false, false},
                        {"MrTomato played", true, true},
                        {"MrTomato refused", true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Boot();
        GrellTransformStepController* first = nullptr;
        GrellTransformStepController* second = nullptr;
        if (r.mrTomato) {
            first = AddStep<MrTomatoStepEyeDropsRight>(1);
            second = AddStep<MrTomatoStepEyeDropsRightAgain>(2);
            // The two families name the link to the first try differently: _previousStep here,
            // _lastStep for Huggy.
            coretest::SetField(*second, "_previousStep", first);
        } else {
            first = AddStep<HuggyStepRightEye>(1);
            second = AddStep<HuggyStepRightEye2>(2);
            coretest::SetField(*second, "_lastStep", first);
        }
        // The link field is filled only after AddStep, so the second step is wired again here with
        // its first try known.
        Rewire(second);
        Rewire(second);  // enabled again: still one link
        // Init is called directly on both steps, since this test plays a pair and does not go
        // through the bench's Begin(s).
        first->Init(monster);
        second->Init(monster);
        // Begin followed by Finish stands for a played first try without the tap and its wait;
        // SetFail stands for a refused offer.
        if (r.firstTryPlayed) {
            first->Begin();
            first->Finish();
        } else {
            first->SetFail();
        }
        EXPECT_EQ(second->IsSuccess, r.firstTryPlayed);
        // The event is static and shared by all steps. Index 7 belongs to neither step here (1 and
        // 2), so a listener that ignored the index would wrongly mark the second step successful
        // in the refused rows.
        GrellTransformStepController::OnStepFinish.Raise(7, true);  // another step: no change
        EXPECT_EQ(second->IsSuccess, r.firstTryPlayed);
        // Begin alone is enough to mark both steps as successful; no tap is needed. The progress
        // of 50 is where a right eye starts.
        if (!r.firstTryPlayed) {
            second->Begin();
            EXPECT_TRUE(second->IsSuccess);
            EXPECT_TRUE(first->IsSuccess);
            EXPECT_FLOAT_EQ(second->Progress(), 50);
        }
    }
}

// Fixture for the scissors step. It keeps pointers to the scissors, the three targets and the
// three pieces, so tests can check them after the step has changed them; index i means the same
// cut in both arrays. Scissors() must run after Boot and before any DropAt, which uses the
// scissors pointer.
class ScissorsTest : public monstertest::StepBench {
protected:
    HuggyStepScissors* Scissors() {
        auto* s = AddStep<HuggyStepScissors>();
        scissors = RectWith<UIDragAndDrop>("Scissors", {540, 300});
        // The points are at least 477 units apart and the targets 100 wide, so a drop centred on
        // one target stays clear of the centres of the others.
        const engine::Vector2 at[] = {{200, 1200}, {800, 1200}, {540, 800}};
        for (int i = 0; i < 3; ++i) {
            targets[i] = RectWith<engine::Image>("Target" + std::to_string(i + 1), at[i], {100, 100}, false);
            pieces[i] = Rect("Piece" + std::to_string(i + 1), at[i]);
            // A cut piece fades as it falls, so each one carries a CanvasGroup for its alpha.
            pieces[i]->GetNode().AddComponent<engine::CanvasGroup>();
        }
        coretest::SetField(*s, "_scissorsDnD", scissors);
        coretest::SetField(*s, "_scissorsAnim", Rect("CutAnim", {0, 0}, {100, 100}, false));
        coretest::SetField(*s, "_target1", targets[0]);
        coretest::SetField(*s, "_target2", targets[1]);
        coretest::SetField(*s, "_target3", targets[2]);
        coretest::SetField(*s, "_hair1", pieces[0]);
        coretest::SetField(*s, "_hair2", pieces[1]);
        coretest::SetField(*s, "_necklace", pieces[2]);
        coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
        return s;
    }
    // Drops the scissors with their rectangle centred on a point; they jump back afterwards.
    void DropAt(engine::Vector2 p) {
        // The position is saved before the pickup and restored after OnDrop. The step has to find
        // the scissors at the drop point while OnDrop is being raised, so moving them back any
        // earlier would turn each drop into a miss.
        engine::Vector3 home = scissors->Transform().position();
        scissors->OnPickup.Raise();
        scissors->Transform().SetPosition(engine::Vector3(p.x, p.y, 0));
        scissors->OnDrop.Raise();
        scissors->Transform().SetPosition(home);
    }
    UIDragAndDrop* scissors = nullptr;
    engine::Image* targets[3] = {};
    engine::RectTransform* pieces[3] = {};
};

// Plays the whole chain of states: grow-in, two misses, then three cuts of about 3 s each, and the
// finish.
TEST_F(ScissorsTest, CutsInOrderAndAnOffTargetDropKeepsTheStage) {
    using S = HuggyStepScissors::StepState;
    Boot();
    HuggyStepScissors* s = Scissors();
    Begin(s);
    // Dragging stays blocked until the scissors have grown in, so a drop made before the 0.55 s
    // wait would not reflect real play.
    EXPECT_FALSE(scissors->IsEnabled());
    harness->StepSeconds(0.55);  // grown in
    EXPECT_TRUE(scissors->IsEnabled());
    ASSERT_EQ(s->CurrentState(), S::TutorialCutHair1);
    EXPECT_TRUE(targets[0]->GetNode().ActiveSelf());

    // On the second target, on nothing: the stage stays, the hand comes back.
    DropAt({800, 1200});
    EXPECT_EQ(s->CurrentState(), S::TutorialCutHair1);
    DropAt({540, 1600});
    EXPECT_EQ(s->CurrentState(), S::TutorialCutHair1);
    // A running tween on the hand's transform is the sign that the hint is playing again after the
    // misses.
    EXPECT_TRUE(
        engine::Tween::IsTweening(static_cast<const engine::Object*>(&level->Find("Hand")->Transform())));

    struct Row {
        engine::Vector2 at;
        S cut, next;
        float from, to;
    };
    // The rows form a chain: each cut starts from the progress the last one ended on (0 to 33, 33
    // to 66, 66 to 100), and its next state is the tutorial for the following target. Only the
    // last row leads to End.
    const Row rows[] = {{{200, 1200}, S::CutHair1, S::TutorialCutHair2, 0, 33},
                        {{800, 1200}, S::CutHair2, S::TutorialCutNecklace, 33, 66},
                        {{540, 800}, S::CutNecklace, S::End, 66, 100}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Row& r = rows[i];
        // The vibration list covers the whole run, so the three pulses of this cut are counted
        // from a baseline taken before the drop.
        std::size_t buzz = Vibrations().size();
        DropAt(r.at);
        EXPECT_EQ(s->CurrentState(), r.cut);
        EXPECT_FALSE(scissors->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(s->Progress(), r.from);
        harness->StepSeconds(1.0);
        EXPECT_EQ(Vibrations().size(), buzz + 3);  // at 0.3, 0.6 and 0.9 s
        // Brings the time since the drop to 2.05 s. The bar still showed its old value right after
        // the drop and must have reached the new one by now.
        harness->StepSeconds(1.05);
        EXPECT_FLOAT_EQ(s->Progress(), r.to);
        harness->StepSeconds(1.0);
        EXPECT_FALSE(pieces[i]->GetNode().ActiveSelf());  // fallen and faded in the third second
        EXPECT_EQ(s->CurrentState(), r.next);
    }
    EXPECT_TRUE(finishes.empty());
    // Reaching the End state is not yet the finish: the event is still absent 3.05 s after the
    // last drop and comes within the next 1.05 s.
    harness->StepRealSeconds(1.05);
    EXPECT_EQ(finishes.size(), 1u);
}

// The cut's buzz runs 0.9 s past the drop; leaving the level during it stops it.
TEST_F(ScissorsTest, LeavingDuringACutStopsItsBuzz) {
    Boot();
    HuggyStepScissors* s = Scissors();
    Begin(s);
    harness->StepSeconds(0.55);
    DropAt({200, 1200});
    // The first pulse at 0.3 s has passed, while those at 0.6 and 0.9 s are still due when the
    // level goes.
    harness->StepRealSeconds(0.35);  // one buzz so far
    DestroyLevel();
    // The count is taken after the level is destroyed, so any later growth can only come from
    // something that outlived it.
    std::size_t buzz = Vibrations().size();
    // Four seconds is longer than a whole cut, so both pending pulses would have shown up.
    harness->StepRealSeconds(4);
    EXPECT_EQ(Vibrations().size(), buzz);
    EXPECT_TRUE(finishes.empty());
}

}  // namespace

namespace {

// Shared base for steps where one of several items is dropped on a target. The item is passed to
// DropAt instead of being held as a member, and the fixture has no state of its own, so the tape
// tests can extend it.
class FeedingTest : public monstertest::StepBench {
protected:
    // Drops an item with its centre on a point; it jumps back afterwards, as the drag item does.
    static void DropAt(UIDragAndDrop* item, engine::Vector2 p) {
        // The item must still be at the drop point while OnDrop is raised, because that is when
        // the step judges the hit; only then does it go home.
        engine::Vector3 home = item->Transform().position();
        item->OnPickup.Raise();
        item->Transform().SetPosition(engine::Vector3(p.x, p.y, 0));
        item->OnDrop.Raise();
        item->Transform().SetPosition(home);
    }
};

// Each candy is one third of the bar, and the step finishes on the count of three and not on a
// full bar, which ends at 99.
TEST_F(FeedingTest, CandiesTakeTheBarTo33_66_99AndTheThirdFinishes) {
    Boot();
    auto* s = AddStep<MommyStepCandy>();
    std::vector<UIDragAndDrop*> candies;
    std::vector<const engine::Object*> refs;
    for (int i = 0; i < 3; ++i) {
        candies.push_back(
            RectWith<UIDragAndDrop>("Candy" + std::to_string(i), {200.0f + 300 * i, 300}, {80, 80}));
        // The same objects are kept twice: typed for the test's own drops, and as plain engine
        // objects for filling the step's reference list.
        refs.push_back(candies.back());
    }
    coretest::SetRefList(*s, "_candies", refs);
    coretest::SetField(*s, "_mouth", Rect("Mouth", {540, 1200}, {200, 200}));
    coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
    engine::Node* hand = level->Find("Hand");
    Begin(s);

    // Away from the mouth: it goes back, the hand stays hidden, nothing else changes.
    DropAt(candies[0], {540, 700});
    EXPECT_EQ(s->CandyEatenCount(), 0);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_TRUE(candies[0]->GetNode().ActiveSelf());

    // Three equal shares of 33 add up to 99; nothing rounds the last one up to 100.
    const float bars[] = {33, 66, 99};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The time is read before the drop, so the finish is measured from the drop itself.
        double drop = Since();
        DropAt(candies[static_cast<std::size_t>(i)], {540, 1200});
        EXPECT_FALSE(candies[static_cast<std::size_t>(i)]->GetNode().ActiveSelf());
        for (auto* c : candies) EXPECT_FALSE(c->IsEnabled());  // all blocked while chewing
        harness->StepSeconds(1.05);
        EXPECT_NEAR(s->Progress(), bars[i], 0.01);
        if (i < 2) {
            // At 1.55 s after the drop all three candies accept dragging again. That includes the
            // eaten ones, which are hidden but not disabled.
            harness->StepSeconds(0.5);
            for (auto* c : candies) EXPECT_TRUE(c->IsEnabled());
            EXPECT_TRUE(finishes.empty());
        } else {
            // The last candy is bracketed like the eye drops: no finish at 1.45 s, one at 1.55 s,
            // and the recorded time close to 1.5 s.
            harness->StepSeconds(0.4);
            EXPECT_TRUE(finishes.empty());
            harness->StepSeconds(0.1);
            ASSERT_EQ(finishes.size(), 1u);
            EXPECT_NEAR(finishes[0].at - drop, 1.5, 2 * kFrame);
        }
    }
}

TEST_F(FeedingTest, BurgerIsEatenWithin150UnitsOfTheMouthOnly) {
    struct Row {
        float distance;
        bool eaten;
    };
    // Values on both sides of the limit show that it is inclusive: 150 is eaten, 150.01 is not.
    // Near x = 690 a float still resolves steps far smaller than 0.01, so the two drops really
    // differ.
    const Row rows[] = {{0, true}, {149.99f, true}, {150, true}, {150.01f, false}, {400, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        TearDown();
        SetUp();
        Boot();
        auto* s = AddStep<GrimaceStepBurger>();
        UIDragAndDrop* burgers[3];
        for (int i = 0; i < 3; ++i) {
            burgers[i] = RectWith<UIDragAndDrop>("Burger" + std::to_string(i), {200.0f + 300 * i, 300},
                                                 {80, 80}, false);
        }
        coretest::SetField(*s, "_burger1", burgers[0]);
        coretest::SetField(*s, "_burger2", burgers[1]);
        coretest::SetField(*s, "_burger3", burgers[2]);
        coretest::SetField(*s, "_moutTarget", Rect("Mouth", {540, 1200}));
        coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
        Begin(s);
        harness->StepSeconds(1.0);
        EXPECT_FALSE(burgers[1]->IsEnabled());  // not before 1.5 s
        harness->StepSeconds(0.55);
        ASSERT_TRUE(burgers[1]->IsEnabled());
        // The middle burger goes first, and later the first and the third, so the test also shows
        // that the order is free. The offset is along x only, which makes it equal to the
        // distance.
        DropAt(burgers[1], {540 + r.distance, 1200});
        EXPECT_EQ(s->BurgerEatenCount(), r.eaten ? 1 : 0);
        EXPECT_EQ(burgers[1]->GetNode().ActiveSelf(), !r.eaten);
        if (!r.eaten) {
            // The hand starts again from the first burger not eaten.
            EXPECT_TRUE(level->Find("Hand")->ActiveSelf());
            continue;
        }
        // Three bites finish 2 s after the last one.
        harness->StepSeconds(2.05);
        // The 2.05 s before and after this drop let each bite end before the next burger is used.
        DropAt(burgers[0], {540, 1200});
        harness->StepSeconds(2.05);
        double last = Since();
        DropAt(burgers[2], {540, 1200});
        // No finish 1.9 s after the last bite, one by 2.05 s. The missed rows left the loop
        // earlier, so the three eating sounds are expected only of the rows that got this far.
        harness->StepSeconds(1.9);
        EXPECT_TRUE(finishes.empty());
        harness->StepSeconds(0.15);
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_NEAR(finishes[0].at - last, 2.0, 2 * kFrame);
        EXPECT_EQ(Plays("Grimace_Eating").size(), 3u);
    }
}

}  // namespace

namespace {

// Adds two tapes and two eyelids to the feeding fixture and reuses its DropAt. Each lid is 200 by
// 100, so the left one covers x 200 to 400 and y 1150 to 1250. The drop points in the test are
// chosen against these edges, so changing a size or position here means working them out again.
class TapeTest : public FeedingTest {
protected:
    GrimaceStepTape* Tape() {
        auto* s = AddStep<GrimaceStepTape>();
        left = RectWith<UIDragAndDrop>("LeftTape", {200, 300}, {60, 60});
        right = RectWith<UIDragAndDrop>("RightTape", {800, 300}, {60, 60});
        leftLid = RectWith<engine::Image>("LeftLid", {300, 1200}, {200, 100});
        rightLid = RectWith<engine::Image>("RightLid", {700, 1200}, {200, 100});
        coretest::SetField(*s, "_leftTapeMovable", left);
        coretest::SetField(*s, "_rightTapeMovable", right);
        coretest::SetField(*s, "_leftEyelid", leftLid);
        coretest::SetField(*s, "_rightEyelid", rightLid);
        coretest::SetField(*s, "_handTutorial", Rect("Hand", {0, 0}));
        return s;
    }
    UIDragAndDrop* left = nullptr;
    UIDragAndDrop* right = nullptr;
    engine::Image* leftLid = nullptr;
    engine::Image* rightLid = nullptr;
};

TEST_F(TapeTest, EyesAreTapedInEitherOrderAndOnlyOnTheirTargets) {
    using S = GrimaceStepTape::State;
    // Both orders run in full, because the two eyes have different hit rules and either can be the
    // one that finishes the step.
    for (bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left first" : "right first");
        TearDown();
        SetUp();
        Boot();
        GrimaceStepTape* s = Tape();
        Begin(s);
        harness->StepSeconds(2.9);
        EXPECT_FALSE(left->GetNode().ActiveSelf());
        harness->StepSeconds(0.15);  // the tapes show at 3 s
        ASSERT_EQ(s->CurrentState(), S::ChooseTape);
        EXPECT_TRUE(left->GetNode().ActiveSelf());
        EXPECT_TRUE(right->GetNode().ActiveSelf());

        // Misses: the left pivot just outside its eyelid; the right tape 200.5 units away,
        // overlapping nothing. Holding one blocks the other; a miss frees both again.
        left->OnPickup.Raise();
        EXPECT_FALSE(right->IsEnabled());
        // The left lid ends at x = 400, so 401 misses by one unit. DropAt raises the pickup again
        // for a tape that is already held; the drop then has to release both.
        DropAt(left, {401, 1200});
        harness->Step();
        EXPECT_EQ(s->CurrentState(), S::ChooseTape);
        EXPECT_TRUE(right->IsEnabled());
        // The right lid is centred at (700, 1200), so this is 200.5 away. The 60-unit tape reaches
        // down to y = 1370.5 and the lid up to 1250, so only the distance can decide.
        DropAt(right, {700, 1400.5f});
        harness->Step();
        EXPECT_EQ(s->CurrentState(), S::ChooseTape);

        // Both points lie just inside their limits: x 399 against the edge at 400, and y 1249
        // against 1250.
        auto tapeLeft = [&] { DropAt(left, {399, 1249}); };    // pivot inside the eyelid
        // Shows that the right eye's distance limit of 200 is inclusive, since 200.5 was a miss
        // above.
        auto tapeRight = [&] { DropAt(right, {700, 1400}); };  // exactly 200 away, overlapping nothing
        if (leftFirst)
            tapeLeft();
        else
            tapeRight();
        harness->Step();
        EXPECT_EQ(s->CurrentState(), leftFirst ? S::DragLeftEyelid : S::DragRightEyelid);
        // One taped eye takes about 2 s and then returns to the choice, as the other eye is still
        // open.
        harness->StepSeconds(2.05);
        ASSERT_EQ(s->CurrentState(), S::ChooseTape);
        EXPECT_FALSE((leftFirst ? left : right)->GetNode().ActiveSelf());  // the taped one stays gone
        if (leftFirst)
            tapeRight();
        else
            tapeLeft();
        harness->Step();
        EXPECT_TRUE(finishes.empty());
        harness->StepSeconds(2.05);
        EXPECT_EQ(finishes.size(), 1u);
        // One sound per taped eye; the two misses before them added none.
        EXPECT_EQ(Plays("Grimace_Tap_Attack").size(), 2u);
    }
}

}  // namespace

namespace {

// The first two chilies only block the others for about 1.5 s; the third leads to the smoke and
// the finish.
TEST_F(FeedingTest, ThirdChiliSmokesAtOneSecondAndFinishesAtTwoAndAHalf) {
    Boot();
    auto* s = AddStep<MrTomatoStepChillies>();
    std::vector<UIDragAndDrop*> chilies;
    std::vector<const engine::Object*> refs;
    for (int i = 0; i < 3; ++i) {
        chilies.push_back(
            RectWith<UIDragAndDrop>("Chili" + std::to_string(i), {200.0f + 300 * i, 300}, {80, 80}));
        refs.push_back(chilies.back());
    }
    coretest::SetRefList(*s, "_chillies", refs);
    coretest::SetField(*s, "_mouth", Rect("Mouth", {540, 1200}, {200, 200}));
    coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
    Begin(s);
    DropAt(chilies[0], {540, 700});  // away: the hand comes back
    EXPECT_TRUE(level->Find("Hand")->ActiveSelf());
    for (int i = 0; i < 2; ++i) {
        DropAt(chilies[static_cast<std::size_t>(i)], {540, 1200});
        // The third chili is watched as the example of an item not eaten yet: blocked right after
        // a drop and free again 1.55 s later.
        EXPECT_FALSE(chilies[2]->IsEnabled());
        harness->StepRealSeconds(1.55);
        EXPECT_TRUE(chilies[2]->IsEnabled());
    }
    double drop = Since();
    DropAt(chilies[2], {540, 1200});
    // A single wait covers both deadlines, because Plays and finishes record when each thing
    // happened and the times are compared afterwards.
    harness->StepRealSeconds(2.6);
    ASSERT_EQ(Plays("MrTomato_Smoke").size(), 1u);
    EXPECT_NEAR(Plays("MrTomato_Smoke")[0] - drop, 1.0, 2 * kFrame);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NEAR(finishes[0].at - drop, 2.5, 2 * kFrame);
    // Unlike the candies, eating chilies leaves the bar at zero.
    EXPECT_FLOAT_EQ(s->Progress(), 0);
}

// One carrot serves both ears: it is hidden on a hit and comes back for the second ear about 3 s
// later.
TEST_F(FeedingTest, EarsAreCutLeftThenRightThreeSecondsApart) {
    using S = SheepStepEars::State;
    Boot();
    auto* s = AddStep<SheepStepEars>();
    auto* carrot = RectWith<UIDragAndDrop>("Carrot", {540, 300}, {80, 80});
    engine::RectTransform* leftEar = Rect("LeftEar", {300, 1500});
    engine::RectTransform* rightEar = Rect("RightEar", {800, 1500});
    coretest::SetField(*s, "_carrot", carrot);
    coretest::SetField(*s, "_leftEarTarget", leftEar);
    coretest::SetField(*s, "_rightEarTarget", rightEar);
    coretest::SetField(*s, "_handTutorial", Rect("Hand", {0, 0}));
    Begin(s);
    ASSERT_EQ(s->CurrentState(), S::CutLeft);
    // The ears are 500 units apart, so this is a clear hit on the wrong ear, not a near miss.
    DropAt(carrot, {800, 1500});  // the right ear first: nothing
    EXPECT_EQ(s->CurrentState(), S::CutLeft);
    EXPECT_TRUE(carrot->GetNode().ActiveSelf());
    double hit = Since();
    DropAt(carrot, {300, 1500});
    EXPECT_FALSE(carrot->GetNode().ActiveSelf());
    EXPECT_FALSE(leftEar->GetNode().ActiveSelf());
    harness->StepRealSeconds(1.05);
    ASSERT_EQ(Plays("Sheep_Drawing").size(), 1u);
    EXPECT_NEAR(Plays("Sheep_Drawing")[0] - hit, 1.0, 2 * kFrame);
    // Makes 3.05 s since the hit in all, just past the moment when the right ear's turn starts and
    // the carrot returns.
    harness->StepSeconds(2.0);
    ASSERT_EQ(s->CurrentState(), S::CutRight);
    EXPECT_TRUE(carrot->GetNode().ActiveSelf());
    EXPECT_TRUE(rightEar->GetNode().ActiveSelf());
    DropAt(carrot, {800, 1500});
    // The second ear takes the same 3 s, but ends in the finish: none at 2.9 s, one by 3.05 s.
    harness->StepSeconds(2.9);
    EXPECT_TRUE(finishes.empty());
    harness->StepSeconds(0.15);
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_EQ(s->CurrentState(), S::Done);
}

}  // namespace
