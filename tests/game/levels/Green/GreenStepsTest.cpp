// The Green level's steps on small scenes of their own: the towel's threshold and blood picture,
// the clipper's falling hair (strictly above
// each tenth, one piece per frame), the watering that advances only while the water is held and
// the ending's two answers with their timings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/WateringObject.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Green/ClipperStepController.h"
#include "game/levels/Green/Towel.h"
#include "game/levels/Green/TowelStepController.h"
#include "game/levels/Green/WateringCan.h"
#include "game/levels/Green/WateringCanStepController.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/game/levels/WateringScene.h"

using engine::InputQueue;
using engine::Vector2;
using MorviTransform::Green::ClipperStep::ClipperStepController;
using MorviTransform::Green::WateringCanStep::WateringCan;
using MorviTransform::Green::WateringCanStep::WateringCanStepController;

namespace {

class TowelWipe : public coretest::CoreScene {};

// The shares are set by hand and never wiped, so the test controls the mean exactly. The three
// frames give means of 0.4, 0.945 and 0.95, and only the last may complete the step. A limit that
// needed strictly more than 0.95 would fail here.
TEST_F(TowelWipe, TheBloodFollowsTheMeanAndTheStepCompletesAtExactlyTheDoneValue) {
    std::vector<engine::ScratchSurface*> cards;
    std::vector<const engine::Object*> managers;
    for (int i = 0; i < 2; ++i) {
        auto* n = MakeRect("Blood" + std::to_string(i), {200.0f + 300 * i, 1500}, {200, 100});
        // Hidden at the start, like the towel and the blocker below, so that finding them active
        // later proves the step itself showed them.
        n->SetActive(false);
        cards.push_back(n->AddComponent<engine::ScratchSurface>());
        managers.push_back(n->AddComponent<engine::ScratchManager>());
        n->AddComponent<engine::ScratchProgress>();
    }
    // Serves both as the towel's place and as the press point. It lies 800 below the cards' y of
    // 1500, so holding the towel there does not disturb the shares set by hand.
    const Vector2 rest{850, 700};
    engine::Node* towelNode = MakeRect("Towel", rest, {150, 150}, {0.5f, 0.5f});
    towelNode->AddComponent<engine::Image>();
    towelNode->SetActive(false);
    auto* towel = towelNode->AddComponent<MorviTransform::Green::TowelStep::Towel>();
    auto* blood = MakeRect(towelNode, "Blood", {0, 0}, {100, 100})->AddComponent<engine::Image>();
    engine::Node* blocker = MakeRect("Blocker", {0, 0}, {1080, 1920});
    blocker->SetActive(false);
    auto* step = canvasNode->CreateChild("Step")
                     ->AddComponent<MorviTransform::Green::TowelStep::TowelStepController>();
    // The fields are set by name. A failed set stops the test here, before the step runs with a
    // missing reference.
    ASSERT_TRUE(coretest::SetField(*step, "_towel", towel));
    ASSERT_TRUE(coretest::SetRefList(*step, "_scratchBloodList", managers));
    ASSERT_TRUE(coretest::SetField(*step, "_imgTowelBlood", blood));
    ASSERT_TRUE(coretest::SetField(*step, "_goPreventClick", blocker));
    step->StartStep();
    step->Play();
    EXPECT_TRUE(blocker->ActiveSelf());
    Step(3);
    EXPECT_TRUE(cards[0]->GetNode().ActiveSelf()) << "the blood shows";
    // The two checks bracket the release of the blocker: it still stands half a second and a few
    // frames after Play, and must be gone 0.55 s later.
    Advance(0.5);
    Step();
    EXPECT_TRUE(blocker->ActiveSelf()) << "taps stay blocked just after the arrival";
    Advance(0.55);
    EXPECT_FALSE(blocker->ActiveSelf());

    struct Frame {
        float a, b;
        bool done;
    };
    // The comma runs one frame after the press so that the step sees it. The finger then stays
    // down through the whole loop, because the shares are judged during a drag.
    InputQueue::PointerDown(0, rest), Step();  // away from the cards
    for (const Frame f : {Frame{0.5f, 0.3f, false}, Frame{0.94f, 0.95f, false}, Frame{0.95f, 0.95f, true}}) {
        SCOPED_TRACE(f.a + f.b);
        cards[0]->SetErasedShare(f.a);
        cards[1]->SetErasedShare(f.b);
        Step();
        EXPECT_EQ(step->IsStepCompleted(), f.done);
        // At completion the picture jumps to full instead of staying at the mean. The tolerance of
        // 0.01 is tight enough to tell 1.0 from 0.95.
        EXPECT_NEAR(blood->alpha(), f.done ? 1.0f : (f.a + f.b) / 2, 0.01f);
    }
    InputQueue::PointerUp(0, rest), Step();
    EXPECT_FALSE(cards[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(cards[1]->GetNode().ActiveSelf());
    Advance(0.6);
    EXPECT_FALSE(towelNode->ActiveSelf()) << "hidden once it has left";
}

class ClipperHair : public coretest::CoreScene {};

// DropHair is called directly with a mean, so no clipper, cards or pointer are needed. What is
// checked is the threshold, which moves up by a tenth with each fallen piece.
TEST_F(ClipperHair, APieceFallsOnlyStrictlyAboveEachTenthAndOnePerFrame) {
    struct Case {
        const char* what;
        std::vector<float> means;          // one drag frame each
        // Running totals, not the drops of that frame: {0, 1, 2, 3, 3} means one piece in each of
        // frames 1 to 3 and none in the last.
        std::vector<std::size_t> dropped;  // pieces fallen after each frame
    };
    const std::vector<Case> cases = {
        {"exactly a tenth drops nothing", {0.10f}, {0}},
        {"just above a tenth drops the first piece", {0.1001f}, {1}},
        {"a jump 0.05 -> 0.35 drops one piece that frame", {0.05f, 0.35f}, {0, 1}},
        {"the pieces behind a jump follow one per frame",
         {0.05f, 0.35f, 0.35f, 0.35f, 0.35f},
         {0, 1, 2, 3, 3}},
        {"the second needs strictly above 0.2", {0.15f, 0.2f, 0.2001f}, {1, 1, 2}},
        {"pieces left stay when the list runs out", {0.99f, 0.99f, 0.99f, 0.99f, 0.99f}, {1, 2, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once and will call TearDown once more at the end,
        // so this order keeps the calls paired while each case gets a fresh scene and a full list.
        TearDown();
        SetUp();
        std::vector<engine::Node*> pieces;
        for (int i = 0; i < 3; ++i)
            pieces.push_back(MakeRect("Hair" + std::to_string(i), {300.0f + 100 * i, 1200}, {80, 80}));
        auto* clipper = canvasNode->CreateChild("Step")->AddComponent<ClipperStepController>();
        // The order of this list is the order of falling, which the final position check relies
        // on.
        ASSERT_TRUE(coretest::SetRefList(
            *clipper, "_rtfHairList",
            std::vector<const engine::Object*>{&pieces[0]->Transform(), &pieces[1]->Transform(),
                                               &pieces[2]->Transform()}));
        for (std::size_t f = 0; f < c.means.size(); ++f) {
            clipper->DropHair(c.means[f]);
            EXPECT_EQ(3 - clipper->HairLeft(), c.dropped[f]) << "frame " << f;
            // The counter runs one ahead of the fallen pieces and names the next tenth to pass.
            // After one drop it is 2, so 0.2 drops nothing and 0.2001 drops the second piece. With
            // the list empty it stays at 4.
            EXPECT_EQ(clipper->HairDropCount(), static_cast<int>(c.dropped[f]) + 1);
            Step();
        }
        // Gives the last piece time to finish its fall. A fallen piece ends at 1200 - 1500 = -300,
        // an untouched one stays at 1200.
        Advance(0.6);
        const std::size_t fallen = c.dropped.back();
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_FLOAT_EQ(pieces[i]->Transform().anchoredPosition().y, i < fallen ? 1200 - 1500 : 1200)
                << "piece " << i << ": the first pieces of the list fall, 1500 down";
    }
}

class WateringSteps : public leveltest::WateringScene {
protected:
    void SetUp() override {
        WateringScene::SetUp();
        using coretest::Animation;
        // The skeleton is registered before the scene is built, since the scene asks for it by
        // name. The tests' timings depend on "water" lasting 2 s and not looping.
        coretest::AddTestSkeleton(
            "core-test-green",
            {Animation("water", 2.0f, false, {{"sound", 1.0f}}), Animation("idle_w", 1.0f, true),
             Animation("idle11", 1.0f, true), Animation("crane", 3.0f, false),
             Animation("smile_ad", 1.0f, false), Animation("final", 2.0f, true)});
        BuildWateringScene({.character = {540, 1500}, .head = kHead, .area = kArea, .circle = true},
                           "core-test-green");
        step = AddWateringStep<WateringCanStepController>();
    }
    void SetCanOnHead() { WateringScene::SetCanOnHead(6); }
    // With no entry on track 0 this gives -1, which no expected time matches, so a lost track
    // fails the check instead of dereferencing null.
    float WaterTime() const { return Track(0) ? Track(0)->TrackTime() : -1; }
    // Holds the water for `seconds`, then lets go.
    void HoldWater(double seconds) {
        Down(kArea);
        Advance(seconds);
        Up(kArea);
    }
    // From the set-up to the end of the watering animation.
    void WaterToTheEnd() {
        // The can has to be on the head first, because the water cannot be dragged until then.
        SetCanOnHead();
        HoldWaterToTheEnd(200);
    }

    static constexpr Vector2 kHead{540, 1400};
    static constexpr Vector2 kArea{400, 1300};
    static constexpr float kFrame = 1.0f / 60.0f;
    WateringCanStepController* step = nullptr;
};

TEST_F(WateringSteps, TheWateringAdvancesOnlyWhileTheWaterIsHeld) {
    ASSERT_EQ(Current(), "water");
    EXPECT_FLOAT_EQ(Track(0)->TimeScale(), 0) << "set paused at arrival";
    ASSERT_TRUE(Track(1));
    EXPECT_EQ(Track(1)->AnimationName(), "idle_w");
    EXPECT_TRUE(circle->ActiveSelf());
    EXPECT_FALSE(water->GetNode().ActiveSelf()) << "no water before the can is on the head";

    SetCanOnHead();
    EXPECT_FALSE(circle->ActiveSelf());
    // The can ends over the watering area at x 400, not at the head's 540 where it was brought.
    EXPECT_NEAR(can->Transform().position().x, kArea.x, 0.5f);
    EXPECT_NEAR(can->Transform().localEulerAngles().z, 35, 0.5f);
    EXPECT_TRUE(water->GetNode().ActiveSelf());
    EXPECT_TRUE(water->CanDrag());
    EXPECT_FLOAT_EQ(WaterTime(), 0) << "nothing ran while the can was carried";

    HoldWater(0.5);
    const float afterFirst = WaterTime();
    // Press and release take effect on frame boundaries, so the time run may differ from the time
    // held by a frame or two.
    EXPECT_NEAR(afterFirst, 0.5f, 2 * kFrame);
    EXPECT_FALSE(step->IsWatering());
    ASSERT_TRUE(Track(1));
    EXPECT_EQ(Track(1)->AnimationName(), "idle_w") << "the idle shows over the paused watering";
    Advance(1.0);
    EXPECT_FLOAT_EQ(WaterTime(), afterFirst) << "released: the track time is kept";

    Down(kArea);
    EXPECT_TRUE(step->IsWatering());
    EXPECT_FALSE(Track(1)) << "pressed: the idle is cleared";
    Advance(0.5);
    Up(kArea);
    EXPECT_NEAR(WaterTime(), afterFirst + 0.5f, 2 * kFrame)
        << "pressed again: it runs on from where it stopped";
    EXPECT_TRUE(can->GetNode().ActiveSelf());

    // About 1 s of the 2 s animation has run by now. The 90 frames allow 1.5 s for the rest, and
    // the loop stops early once the can hides.
    Down(kArea);
    for (int i = 0; i < 90 && can->GetNode().ActiveSelf(); ++i) Step();
    EXPECT_FALSE(can->GetNode().ActiveSelf()) << "the watering has completed";
    EXPECT_EQ(Current(), "idle11");
    EXPECT_FALSE(water->CanDrag());
    Up(kArea);
    // The end of the watering is not the end of the step: the maze and the ending still follow.
    EXPECT_FALSE(step->IsStepCompleted());
}

TEST_F(WateringSteps, TheEndingFollowsTheAnswerAndCompletesAfterTheFinal) {
    struct Case {
        const char* what;
        bool accept;
        double finalAfterAnswer;
    };
    for (const Case& c : {Case{"accepted: the smile, the final 1.5 s later", true, 1.5},
                          Case{"refused: the final at once", false, 0.0}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        WaterToTheEnd();
        auto* group = view->GetNode().GetComponent<engine::CanvasGroup>();
        Advance(1.0 + 0.35);
        EXPECT_NEAR(group->alpha(), 0, 0.01f) << "the character fades out for the maze";
        // Raised by hand in place of playing the maze through.
        maze->Solved.Raise();
        EXPECT_EQ(Current(), "crane");
        Advance(0.45);
        EXPECT_NEAR(group->alpha(), 0, 0.01f) << "the fade back waits 0.5 s";
        Advance(0.4);
        EXPECT_NEAR(group->alpha(), 1, 0.01f);
        // By now 0.85 s of the crane have passed. If this restarted the ending, the offer would
        // move to about 3.7 s and the answer below would come before it.
        maze->Solved.Raise();  // a second solve is not heard
        EXPECT_EQ(Current(), "crane");
        // 0.45 + 0.4 + 2.2 = 3.05 s, just past the showing of the offer.
        Advance(2.2);  // the offer shows 2.867 s after the crane starts
        (c.accept ? UIScreenAdsTool::OnAcceptWatchAds : UIScreenAdsTool::OnRefuseWatchAds)();
        EXPECT_EQ(step->IsWatchingAds(), c.accept);
        EXPECT_EQ(Current(), c.accept ? "smile_ad" : "final");
        if (c.accept) {
            // Checks at 1.4 s and 1.55 s after the answer enclose the 1.5 s at which the final is
            // due.
            Advance(c.finalAfterAnswer - 0.1);
            EXPECT_EQ(Current(), "smile_ad");
            Advance(0.15);
            EXPECT_EQ(Current(), "final");
        }
        UIScreenAdsTool::OnAcceptWatchAds();  // a later answer reaches nothing
        EXPECT_EQ(Current(), "final");
        // If accepted, the final is already 0.05 s old, so the checks fall at 9.45 s and 9.75 s;
        // if refused, at 9.4 s and 9.7 s. Both pairs enclose 9.6 s.
        Advance(9.4);
        EXPECT_FALSE(step->IsStepCompleted());
        Advance(0.3);
        EXPECT_TRUE(step->IsStepCompleted()) << "9.6 s after the final starts";
    }
}

TEST_F(WateringSteps, LeavingDuringTheEndingAnswersNoLaterOffer) {
    WaterToTheEnd();
    Advance(1.5);
    maze->Solved.Raise();
    // Longer than the 2.867 s to the offer, so the step is waiting for an answer when it is
    // destroyed.
    Advance(3.0);
    engine::Destroy(&step->GetNode());
    Step();
    // The answers are static and outlive the step, so a handler left behind would still be called.
    // Both are raised because either one could start an animation.
    UIScreenAdsTool::OnAcceptWatchAds();
    UIScreenAdsTool::OnRefuseWatchAds();
    // Outlasts the longest ending, 1.5 s + 9.6 s = 11.1 s, so a timer that survived the step would
    // have fired by now.
    Advance(12);
    EXPECT_EQ(Current(), "crane") << "nothing of the left step runs on";
}

}  // namespace
