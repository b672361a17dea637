/*
 * Runs the tutorial hand components through simulated time and reads back where the hand stands,
 * which nodes are active and which tweens are left. Each test attaches one component, fills its
 * fields through the field setter, starts it, then advances the clock and compares positions,
 * scale or alpha. The fields have to be set before the component is started, because starting it
 * already places the hand on the first point.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/hands/DragTutorialHand.h"
#include "game/core/hands/DragTutorialHandCustom.h"
#include "game/core/hands/PathTutorialHand.h"
#include "game/core/hands/TutotialPos.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::Vector2;

namespace {

class TutorialHandTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        hint = MakeRect("Hint", {0, 0}, {1080, 1920});
        // The hand is a child of the hint, so the hint's scale also moves the hand in world space.
        // From P0 to P1 only x changes and from P1 to P2 only y, so one axis is enough to tell the
        // leg.
        hand = MakeRect(hint, "Hand", {0, 0}, {60, 60}, {0.5f, 0.5f});
        p0 = MakeRect("P0", {100, 500}, {10, 10});
        p1 = MakeRect("P1", {500, 500}, {10, 10});
        p2 = MakeRect("P2", {500, 900}, {10, 10});
    }
    Vector2 HandAt() { return hand->Transform().position().xy(); }
    engine::Node *hint = nullptr, *hand = nullptr, *p0 = nullptr, *p1 = nullptr, *p2 = nullptr;
};

TEST_F(TutorialHandTest, DragHandLoopsFromTheStartPointAndShowRestartsIt) {
    auto* h = hint->AddComponent<DragTutorialHand>();
    coretest::SetField(*h, "_handTutorial", &hand->Transform());
    coretest::SetField(*h, "_startPoint", &p0->Transform());
    coretest::SetField(*h, "_targetPoint", &p1->Transform());
    h->Hide();
    h->Show();
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_EQ(HandAt(), (Vector2{100, 500}));
    // The two advances add up to 1.1 s. An x behind the earlier sample then means that the hand
    // has jumped back to P0.
    Advance(0.5);
    Vector2 mid = HandAt();
    EXPECT_GT(mid.x, 100);
    EXPECT_LT(mid.x, 500);
    Advance(0.6);  // into the second glide, started over from the start point
    EXPECT_LT(HandAt().x, mid.x);

    // A new end point waits for the next Show.
    h->SetEndPoint(&p2->Transform());
    Advance(0.9);
    EXPECT_FLOAT_EQ(HandAt().y, 500);
    h->Show();
    h->Show();
    // Kill returns how many tweens it ended on the hand, so 1 shows that the second Show replaced
    // the first loop. It also leaves the hand without a loop, hence the new Show below.
    EXPECT_EQ(engine::Tween::Kill(&hand->Transform()), 1);  // one loop, not two

    h->Show();
    Advance(0.99);
    EXPECT_GT(HandAt().y, 880);  // now heading up to P2
    h->Hide();
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(TutorialHandTest, CustomHandGrowsTheHintBeforeEveryGlide) {
    hint->Transform().SetLocalScale({0.5f, 0.5f, 1});
    auto* h = hint->AddComponent<DragTutorialHandCustom>();
    coretest::SetField(*h, "_handTutorial", &hand->Transform());
    coretest::SetField(*h, "_startPoint", &p0->Transform());
    coretest::SetField(*h, "_targetPoint", &p1->Transform());
    h->Show();
    Advance(0.2);
    EXPECT_GT(hint->Transform().localScale().x, 0.5f);
    EXPECT_LT(hint->Transform().localScale().x, 1.0f);
    // The hand waits for the grow-in (it only moves with the hint it belongs to).
    EXPECT_NEAR(hand->Transform().localPosition().x, 200, 1e-3);
    Advance(0.17);
    EXPECT_FLOAT_EQ(hint->Transform().localScale().x, 1.0f);
    Advance(0.95);
    EXPECT_NEAR(HandAt().x, 500, 5);  // at scale 1 the glide ends on the target point
    Advance(0.1);                     // the loop restarted: the scale is back near its first-run value
    EXPECT_LT(hint->Transform().localScale().x, 0.8f);
    h->Hide();
    EXPECT_FALSE(hint->ActiveSelf());
    float scale = hint->Transform().localScale().x;
    Advance(0.5);
    EXPECT_FLOAT_EQ(hint->Transform().localScale().x, scale);  // the loop is gone
}

TEST_F(TutorialHandTest, PathHandTracesThePointsThenJumpsBackToTheFirst) {
    auto* h = hint->AddComponent<PathTutorialHand>();
    coretest::SetField(*h, "_tutorialHand", &hand->Transform());
    coretest::SetField(*h, "_moveDuration", 2.0f);
    coretest::SetRefList(*h, "_pathPoints", {&p0->Transform(), &p1->Transform(), &p2->Transform()});
    h->Show();
    EXPECT_EQ(HandAt(), (Vector2{100, 500}));
    float nearestToP1 = 1e9f;
    // At an even pace the 400 + 400 units take 120 frames, about 6.7 units each. After 119 frames
    // y is near 893, and the closest frame lies well within 15 of P1 even if none lands on it.
    for (int i = 0; i < 119; ++i) {
        Step();
        nearestToP1 = std::min(nearestToP1, Vector2::Distance(HandAt(), {500, 500}));
    }
    EXPECT_LT(nearestToP1, 15.0f);
    EXPECT_NEAR(HandAt().x, 500, 1);
    EXPECT_GT(HandAt().y, 890);
    Step(2);
    EXPECT_LT(HandAt().x, 200);  // started over from P0
    h->Hide();
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FALSE(engine::Tween::IsTweening(&hand->Transform()));
}

TEST_F(TutorialHandTest, TutotialPosRevealsThePanelAfterOnePassAndOnHideLeavesIt) {
    auto* panel = MakeRect("Panel", {0, 0}, {300, 300})->AddComponent<engine::CanvasGroup>();
    panel->SetAlpha(0);
    panel->SetBlocksRaycasts(false);
    auto* h = hint->AddComponent<TutotialPos>();
    coretest::SetRefList(*h, "_tfPathList", {&p0->Transform(), &p1->Transform()});
    coretest::SetField(*h, "_tfHand", &hand->Transform());
    coretest::SetField(*h, "_canvasGroup", panel);
    hand->SetActive(false);
    h->OnPlayTutorialHand();
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(HandAt(), (Vector2{100, 500}));
    // The panel is still hidden at 0.9 s and visible at 1.05 s, which brackets the end of the
    // first pass.
    Advance(0.9);
    EXPECT_FLOAT_EQ(panel->alpha(), 0);
    Advance(0.15);
    EXPECT_FLOAT_EQ(panel->alpha(), 1);
    EXPECT_TRUE(panel->blocksRaycasts());
    EXPECT_TRUE(engine::Tween::IsTweening(&hand->Transform()));
    h->OnHide();
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FALSE(engine::Tween::IsTweening(&hand->Transform()));
    EXPECT_FLOAT_EQ(panel->alpha(), 1);
}

TEST_F(TutorialHandTest, TutotialPosDestroyedDuringItsWaitShowsNothing) {
    auto* panel = MakeRect("Panel", {0, 0}, {300, 300})->AddComponent<engine::CanvasGroup>();
    panel->SetAlpha(0);
    // The component sits on its own node, so destroying that node leaves the hand and the panel
    // alive. The panel can still be read at 1.5 s, past the moment when the reveal would have
    // come.
    auto* holder = MakeRect("Holder", {0, 0}, {10, 10});
    auto* h = holder->AddComponent<TutotialPos>();
    coretest::SetRefList(*h, "_tfPathList", {&p0->Transform(), &p1->Transform()});
    coretest::SetField(*h, "_tfHand", &hand->Transform());
    coretest::SetField(*h, "_canvasGroup", panel);
    h->OnPlayTutorialHand();
    Advance(0.5);
    engine::Destroy(holder);
    Advance(1);
    EXPECT_FLOAT_EQ(panel->alpha(), 0);
}

}  // namespace
