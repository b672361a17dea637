// The Blue level's own drag and progress components on small scenes built in code: the flip drag
// keeps its grip when the drag begins, the puddle grows to full size at a third of the melting,
// and the screen-side mirror.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/levels/Blue/CheckScreenSide.h"
#include "game/levels/Blue/UIDragAndDropFlip.h"
#include "game/levels/Blue/WaterFoot.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Node;
using engine::Vector2;

// A rectangle anchored at its parent's centre (anchored position relative to that centre).
Node* Centred(Node* parent, const std::string& name, Vector2 anchored, Vector2 size) {
    Node* n = parent->CreateChild(name);
    auto& rt = n->Transform();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchored);
    return n;
}

// Grabbed anywhere on the item, the item follows the finger by exactly the finger's movement:
// it never jumps its anchor onto the pointer when the drag begins. Released, it glides back.
TEST(BlueFlipDrag, TheItemKeepsItsGripWhenTheDragBegins) {
    struct Case {
        const char* name;
        Vector2 grab;  // where on the item the finger goes down, from its centre
        Vector2 move;  // how far the finger moves
        bool withReference;
    };
    const std::vector<Case> cases = {
        {"centre, right", {0, 0}, {80, 0}, true},
        {"corner, up-left", {40, -30}, {-60, 90}, true},
        {"edge, down", {-45, 40}, {0, -120}, true},
        {"no reference: the parent", {30, 30}, {70, 50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameHarness harness;
        Node* canvas = harness.CreateCanvas();
        Node* area = Centred(canvas, "Area", {60, -40}, {900, 1400});
        Node* item = Centred(area, "Item", {-100, 150}, {120, 120});
        item->AddComponent<engine::Image>();
        item->AddComponent<engine::CanvasGroup>();
        auto* flip = item->AddComponent<UIDragAndDropFlip>();
        if (c.withReference) flip->DragReference = &area->Transform();
        std::vector<Vector2> dragged;
        flip->OnDragging.Add([&](Vector2 p) { dragged.push_back(p); });
        harness.Step();

        const Vector2 start = item->Transform().anchoredPosition();
        const Vector2 down = support::GameHarness::CentreOf(item) + c.grab;
        harness.Press(down);
        for (int i = 1; i <= 10; ++i) harness.Move(down + c.move * (i / 10.0f));
        const Vector2 at = item->Transform().anchoredPosition();
        EXPECT_NEAR(at.x, start.x + c.move.x, 0.01f);
        EXPECT_NEAR(at.y, start.y + c.move.y, 0.01f);
        ASSERT_FALSE(dragged.empty());
        EXPECT_NEAR(dragged.back().x, at.x, 0.01f) << "OnDragging gets the anchored position";
        EXPECT_NEAR(dragged.back().y, at.y, 0.01f);

        harness.Release(down + c.move);
        harness.StepSeconds(0.3);
        EXPECT_NEAR(item->Transform().anchoredPosition().x, start.x, 0.01f);
        EXPECT_NEAR(item->Transform().anchoredPosition().y, start.y, 0.01f);
    }
}

// A second grab of a moved item keeps that grip too (the offset is taken at every press).
TEST(BlueFlipDrag, EveryPressTakesItsOwnGrip) {
    support::GameHarness harness;
    Node* canvas = harness.CreateCanvas();
    Node* item = Centred(canvas, "Item", {0, 0}, {120, 120});
    item->AddComponent<engine::Image>();
    item->AddComponent<engine::CanvasGroup>();
    item->AddComponent<UIDragAndDropFlip>();
    harness.Step();
    for (Vector2 grab : {Vector2{-40, 0}, Vector2{40, 40}}) {
        SCOPED_TRACE(grab.x);
        const Vector2 start = item->Transform().anchoredPosition();
        const Vector2 down = support::GameHarness::CentreOf(item) + grab;
        harness.Press(down);
        for (int i = 1; i <= 6; ++i) harness.Move(down + Vector2{0, 20.0f * i});
        EXPECT_NEAR(item->Transform().anchoredPosition().x, start.x, 0.01f);
        EXPECT_NEAR(item->Transform().anchoredPosition().y, start.y + 120, 0.01f);
        harness.Release(down + Vector2{0, 120});
        harness.StepSeconds(0.3);
    }
}

// The puddle's scale is min(3 p, 1).
TEST(BlueWaterFoot, FullSizeAtAThirdOfTheProgress) {
    support::GameHarness harness;
    Node* puddle = Centred(harness.CreateCanvas(), "Puddle", {0, 0}, {500, 100});
    auto* foot = puddle->AddComponent<WaterFoot>();
    struct Case {
        float progress, scale;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0}, {0.1f, 0.3f}, {0.2f, 0.6f}, {1.0f / 3, 1}, {0.5f, 1}, {1, 1}}) {
        SCOPED_TRACE(c.progress);
        foot->OnProgress(c.progress);
        EXPECT_NEAR(puddle->Transform().localScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(puddle->Transform().localScale().y, c.scale, 1e-5f);
    }
}

// Left of the integer half of the screen width mirrors; at it or right of it does not.
TEST(BlueCheckScreenSide, MirrorsOnTheLeftHalf) {
    struct Case {
        float x;
        int width;
        bool left;
    };
    for (const Case& c : std::vector<Case>{{539.9f, 1080, true},
                                           {540, 1080, false},
                                           {538.9f, 1079, true},
                                           {539.5f, 1079, false},
                                           {0, 1080, true},
                                           {1000, 1080, false}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(CheckScreenSide::IsLeftHalf(c.x, c.width), c.left);
    }
}

}  // namespace
