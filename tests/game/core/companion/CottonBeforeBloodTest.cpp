// The cotton pliers rubbing the blood before they have taken the cotton: the cards take input
// from the pick-up, but their reporters come on only with the cotton. What was rubbed off before
// counts once the cotton is taken, so a card wiped clean with the empty pliers still brings the
// tray instead of leaving the step stuck.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Node.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/companion/PliersItem3.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Node;
using engine::Vector2;
using MorviTransform::BaseItem::UIDragAndDropItem;
using support::GameHarness;

Node* Rect(Node* parent, const char* name, Vector2 world, Vector2 size) {
    Node* n = parent->CreateChild(name);
    auto& rt = n->Transform();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(world);
    return n;
}

engine::ScratchManager* Card(Node* canvas, const char* name, Vector2 at) {
    Node* n = Rect(canvas, name, at, {200, 200});
    n->AddComponent<engine::ScratchSurface>()->SetInputEnabled(false);
    n->AddComponent<engine::ScratchProgress>()->SetEnabled(false);  // on with the cotton
    return n->AddComponent<engine::ScratchManager>();
}

TEST(CottonBeforeBloodTest, BloodRubbedWithTheEmptyPliersCountsOnceTheCottonIsTaken) {
    struct Row {
        const char* what;
        float headBefore, bodyBefore;  // shares rubbed off before the cotton
        int countedAtCotton;           // cards done once the cotton is taken
        float tintAtCotton;
        bool trayComes;
    };
    const Row rows[] = {
        {"nothing rubbed before: nothing reported", 0.0f, 0.0f, 0, 0.0f, false},
        {"part of one card: its tint", 0.3f, 0.0f, 0, 0.6f, false},
        {"one card wiped clean: it counts", 1.0f, 0.0f, 1, 1.0f, false},
        {"both wiped clean: the tray comes", 1.0f, 0.97f, 2, 1.0f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        GameHarness harness;
        Node* canvas = harness.CreateCanvas();
        engine::ScratchManager* head = Card(canvas, "Head", {600, 1400});
        engine::ScratchManager* body = Card(canvas, "Body", {600, 1000});
        Node* cotton = Rect(canvas, "Cotton", {150, 600}, {80, 80});
        Node* tray = Rect(canvas, "Tray", {1000, 500}, {200, 100});
        Node* trayIn = Rect(canvas, "TrayIn", {500, 500}, {10, 10});
        Node* pliers = Rect(canvas, "Pliers", {900, 700}, {100, 100});
        pliers->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        pliers->Transform().SetAnchoredPosition({900 - 540, 700 - 960});
        pliers->AddComponent<engine::Image>();
        pliers->AddComponent<engine::CanvasGroup>();
        auto* item = pliers->AddComponent<UIDragAndDropItem>();
        auto* tint = Rect(pliers, "Tint", {50, 50}, {40, 40})->AddComponent<engine::Image>();
        tint->SetRaycastTarget(false);
        tint->SetAlpha(0);
        auto* item3 = pliers->AddComponent<PliersItem3>();
        ASSERT_TRUE(coretest::SetField(*item3, "_plizers3", item));
        ASSERT_TRUE(coretest::SetField(*item3, "_scratchBloodHead", head));
        ASSERT_TRUE(coretest::SetField(*item3, "_scratchBloodBody", body));
        ASSERT_TRUE(coretest::SetField(*item3, "_cotton", &cotton->Transform()));
        ASSERT_TRUE(coretest::SetField(*item3, "_tray", &tray->Transform()));
        ASSERT_TRUE(coretest::SetField(*item3, "_posMoveTray", &trayIn->Transform()));
        ASSERT_TRUE(coretest::SetField(*item3, "_colorCottonInPlizers", tint));
        harness.Step();

        // Picked up: the cards take input; rubbed before the cotton (the reporters are off).
        const Vector2 at = GameHarness::CentreOf(pliers);
        harness.Press(at);
        harness.Move(at + Vector2{-40, 0});
        EXPECT_TRUE(head->Card()->InputEnabled());
        head->Card()->SetErasedShare(r.headBefore);
        body->Card()->SetErasedShare(r.bodyBefore);
        harness.Step();
        EXPECT_EQ(item3->CountScratch(), 0);

        // On to the cotton.
        const Vector2 onCotton = GameHarness::CentreOf(cotton);
        for (int i = 1; i <= 6; ++i) harness.Move(at + (onCotton - at) * (i / 6.0f));
        harness.Step(2);
        EXPECT_EQ(item3->CountScratch(), r.countedAtCotton);
        EXPECT_NEAR(tint->color().a, r.tintAtCotton, 0.01f);
        harness.Release(onCotton);
        harness.StepSeconds(0.7);
        EXPECT_EQ(item3->IsCheckTray(), r.trayComes);
        // Rubbing on afterwards counts each card once, whatever came before.
        head->Card()->SetErasedShare(1.0f);
        body->Card()->SetErasedShare(1.0f);
        harness.Step();
        EXPECT_EQ(item3->CountScratch(), 2);
    }
}

}  // namespace
