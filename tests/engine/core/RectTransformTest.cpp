// Rect transform geometry: world corners and rects for anchor, pivot, scale, rotation and
// nesting cases; the half-open screen-point test at the edges; setters that move or keep things.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    // Each test starts from an emptied world with one scene and one canvas root. Both pointers
    // come from that world, so after another Reset() they must be set again before use, as the
    // corner table does.
    void SetUp() override {
        World::Get().Reset();
        scene = World::Get().CreateScene("Geometry");
        canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { World::Get().Reset(); }
    Scene* scene = nullptr;
    Node* canvas = nullptr;
};

// Compares within 0.001. The order BL, TL, TR, BR is that of the local rect, not of the screen: on
// a rect turned 180 degrees about y, the corner called BL lies at the right in world space.
void ExpectCorners(const RectTransform& rt, std::array<Vector2, 4> want, const std::string& what) {
    auto c = rt.GetWorldCorners();
    const char* names[] = {"BL", "TL", "TR", "BR"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c[i].x, want[i].x, 1e-3f) << what << " corner " << names[i];
        EXPECT_NEAR(c[i].y, want[i].y, 1e-3f) << what << " corner " << names[i];
    }
}

struct CornerCase {
    const char* name;
    std::function<void(Node& parent, RectTransform& rt)> setup;
    std::array<Vector2, 4> corners;  // BL, TL, TR, BR
};

TEST_F(RectTransformTest, RootCanvasCoversTheReferenceScreen) {
    auto& rt = canvas->Transform();
    ExpectCorners(rt, {Vector2{0, 0}, {0, 1920}, {1080, 1920}, {1080, 0}}, "canvas");
    // The canvas starts at the world origin, so its position, read at the centred pivot, is (1080
    // / 2, 1920 / 2).
    EXPECT_EQ(rt.position(), Vector3(540, 960, 0));
}

TEST_F(RectTransformTest, WorldCornersTable) {
    // Cases that leave anchors and pivot alone rely on the defaults of a new child, both centred,
    // which put it around (540, 960). Scale and rotation act about the pivot, so that point stays
    // still.
    const CornerCase cases[] = {
        {"centred 200x100",
         [](Node&, RectTransform& rt) {
             rt.SetSizeDelta({200, 100});
         },
         {Vector2{440, 910}, {440, 1010}, {640, 1010}, {640, 910}}},
        {"full stretch",
         [](Node&, RectTransform& rt) {
             // Size is the anchor span plus sizeDelta, so with anchors at opposite corners a delta
             // of 0 gives the parent's full 1080 x 1920.
             rt.SetAnchors({0, 0}, {1, 1});
             rt.SetSizeDelta({0, 0});
         },
         {Vector2{0, 0}, {0, 1920}, {1080, 1920}, {1080, 0}}},
        {"bottom-left anchor and pivot",
         [](Node&, RectTransform& rt) {
             rt.SetAnchors({0, 0}, {0, 0});
             rt.SetPivot({0, 0});
             rt.SetAnchoredPosition({10, 20});
             rt.SetSizeDelta({100, 50});
         },
         {Vector2{10, 20}, {10, 70}, {110, 70}, {110, 20}}},
        {"top-right anchor, pivot (1,1), inset 10",
         [](Node&, RectTransform& rt) {
             rt.SetAnchors({1, 1}, {1, 1});
             rt.SetPivot({1, 1});
             rt.SetAnchoredPosition({-10, -10});
             rt.SetSizeDelta({100, 100});
         },
         {Vector2{970, 1810}, {970, 1910}, {1070, 1910}, {1070, 1810}}},
        {"horizontal stretch band with offsets",
         [](Node&, RectTransform& rt) {
             rt.SetAnchors({0, 1}, {1, 1});
             rt.SetPivot({0.5f, 1});
             // Both anchors lie on the top edge, y = 1920. offsetMin counts from the lower-left
             // anchor and offsetMax from the upper-right one: left 0 + 20, bottom 1920 - 180 =
             // 1740, right 1080 - 20 = 1060, top 1920.
             rt.SetOffsetMin({20, -180});
             rt.SetOffsetMax({-20, 0});
         },
         {Vector2{20, 1740}, {20, 1920}, {1060, 1920}, {1060, 1740}}},
        {"scale (2, 0.5) about a centred pivot",
         [](Node&, RectTransform& rt) {
             rt.SetSizeDelta({200, 100});
             rt.SetLocalScale({2, 0.5f, 1});
         },
         {Vector2{340, 935}, {340, 985}, {740, 985}, {740, 935}}},
        {"scale about an off-centre pivot",
         [](Node&, RectTransform& rt) {
             rt.SetPivot({0, 0});
             rt.SetSizeDelta({100, 100});
             rt.SetLocalScale({2, 2, 1});
         },
         {Vector2{540, 960}, {540, 1160}, {740, 1160}, {740, 960}}},
        {"rotation z 90 (counter-clockwise)",
         [](Node&, RectTransform& rt) {
             rt.SetSizeDelta({200, 100});
             // A quarter turn takes (x, y) to (-y, x): BL, at (-100, -50) from the pivot, goes to
             // (50, -100), hence (590, 860).
             rt.SetLocalEulerAngles({0, 0, 90});
         },
         {Vector2{590, 860}, {490, 860}, {490, 1060}, {590, 1060}}},
        {"rotation y 180 mirrors horizontally",
         [](Node&, RectTransform& rt) {
             rt.SetSizeDelta({200, 100});
             rt.SetLocalEulerAngles({0, 180, 0});
         },
         {Vector2{640, 910}, {640, 1010}, {440, 1010}, {440, 910}}},
        {"rotation x 60 squashes vertically",
         [](Node&, RectTransform& rt) {
             rt.SetSizeDelta({200, 100});
             // Seen flat, y shrinks by cos 60 = 0.5: the half height 50 becomes 25, so y runs
             // 935..985.
             rt.SetLocalEulerAngles({60, 0, 0});
         },
         {Vector2{440, 935}, {440, 985}, {640, 985}, {640, 935}}},
        {"nested under a moved, scaled parent",
         [](Node& parent, RectTransform& rt) {
             parent.Transform().SetAnchoredPosition({100, 0});
             parent.Transform().SetLocalScale({2, 2, 1});
             rt.SetAnchoredPosition({10, 0});
             rt.SetSizeDelta({10, 10});
         },
         {Vector2{650, 950}, {650, 970}, {670, 970}, {670, 950}}},
        {"nested under a rotated parent",
         [](Node& parent, RectTransform& rt) {
             parent.Transform().SetLocalEulerAngles({0, 0, 90});
             // The parent's turn carries the offset (100, 0) to (0, 100), so the centre is (540,
             // 1060); BL, at (-10, -5) from it, turns to (5, -10) and lands on (545, 1050).
             rt.SetAnchoredPosition({100, 0});
             rt.SetSizeDelta({20, 10});
         },
         {Vector2{545, 1050}, {535, 1050}, {535, 1070}, {545, 1070}}},
        {"stretch child inside a parent with a corner pivot",
         [](Node& parent, RectTransform& rt) {
             parent.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
             parent.Transform().SetPivot({0, 0});
             parent.Transform().SetSizeDelta({400, 200});
             // The parent now covers x 540..940 and y 960..1160. These anchors take its full width
             // and lower half, y 960..1060, and the offsets of 10 leave 550..930 by 970..1050.
             rt.SetAnchors({0, 0}, {1, 0.5f});
             rt.SetOffsetMin({10, 10});
             rt.SetOffsetMax({-10, -10});
         },
         {Vector2{550, 970}, {550, 1050}, {930, 1050}, {930, 970}}},
    };
    for (const auto& c : cases) {
        // Cases alter the parent as well as the child, so each one gets a new world. The reset
        // also drops the tree that SetUp made, which is why scene and canvas are assigned again.
        World::Get().Reset();
        scene = World::Get().CreateScene("Geometry");
        canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        // The parent covers the canvas unless a case says otherwise.
        Node* parent = canvas->CreateChild("Parent");
        parent->Transform().SetAnchors({0, 0}, {1, 1});
        parent->Transform().SetSizeDelta({0, 0});
        Node* child = parent->CreateChild("Child");
        c.setup(*parent, child->Transform());
        ExpectCorners(child->Transform(), c.corners, c.name);
    }
}

TEST_F(RectTransformTest, SizeRectAndLocalPosition) {
    Node* n = canvas->CreateChild("N");
    auto& rt = n->Transform();
    rt.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({-40, 300});
    rt.SetAnchoredPosition({5, 7});
    // Width is 1080 x (0.75 - 0.25) - 40 = 500. The y anchors coincide, so the height is sizeDelta
    // alone, 300.
    EXPECT_EQ(rt.Size(), Vector2(500, 300));
    EXPECT_EQ(rt.rect(), Rect(0, -300, 500, 300));
    // lerp(anchorMin, anchorMax, pivot) = (0.25, 0.5): 1080 x (0.25 - 0.5) = -270
    EXPECT_EQ(rt.localPosition(), Vector3(-265, 7, 0));
    // offsetMin is anchoredPosition - sizeDelta x pivot: 5 - (-40 x 0) = 5 and 7 - 300 x 1 = -293.
    // offsetMax is anchoredPosition + sizeDelta x (1 - pivot): 5 - 40 = -35 and 7 + 0 = 7.
    EXPECT_EQ(rt.offsetMin(), Vector2(5, -293));
    EXPECT_EQ(rt.offsetMax(), Vector2(-35, 7));
}

TEST_F(RectTransformTest, SettersKeepWhatTheyPromise) {
    Node* n = canvas->CreateChild("N");
    auto& rt = n->Transform();
    rt.SetSizeDelta({100, 100});
    rt.SetAnchoredPosition({50, 0});
    // Pivot keeps anchoredPosition: the rectangle moves around the pivot point.
    rt.SetPivot({0, 0});
    EXPECT_EQ(rt.anchoredPosition(), Vector2(50, 0));
    // The pivot point stays at (540 + 50, 960) and is now the lower-left corner; with the centred
    // pivot that corner was at (540, 910).
    ExpectCorners(rt, {Vector2{590, 960}, {590, 1060}, {690, 1060}, {690, 960}}, "after pivot");
    // sizeDelta keeps the pivot point in place.
    Vector3 before = rt.position();
    rt.SetSizeDelta({300, 20});
    EXPECT_EQ(rt.position(), before);
    // Offsets update anchoredPosition and sizeDelta together.
    rt.SetOffsetMax({200, 120});
    // offsetMin was (50, 0) and is kept, so the size becomes (200 - 50, 120 - 0). With the pivot
    // at (0, 0), anchoredPosition equals offsetMin and so does not move.
    EXPECT_EQ(rt.sizeDelta(), Vector2(150, 120));
    EXPECT_EQ(rt.anchoredPosition(), Vector2(50, 0));
    // Euler z reads back in [0, 360).
    rt.SetLocalEulerAngles({0, 0, -90});
    EXPECT_NEAR(rt.localEulerAngles().z, 270, 1e-4f);
    rt.SetLocalEulerAngles({0, 0, 720});
    // Two full turns read back as 0; a result just under 360 would fail here.
    EXPECT_NEAR(rt.localEulerAngles().z, 0, 1e-4f);
}

// SetPosition takes world coordinates, so it has to undo the parent's offset, scale and turn to
// find the child's local place. Reading position() goes forward through the same chain and must
// return the point that was given.
TEST_F(RectTransformTest, WorldPositionGoesThroughTheParentInverse) {
    Node* parent = canvas->CreateChild("P");
    parent->Transform().SetAnchoredPosition({-200, 300});
    parent->Transform().SetLocalScale({0.5f, 0.5f, 1});
    parent->Transform().SetLocalEulerAngles({0, 0, 30});
    Node* child = parent->CreateChild("C");
    child->Transform().SetPosition(Vector3{123, 456, 0});
    EXPECT_NEAR(child->Transform().position().x, 123, 1e-3f);
    EXPECT_NEAR(child->Transform().position().y, 456, 1e-3f);
    Vector2 p{700, 100};
    Vector2 back = child->Transform().InverseTransformPoint(child->Transform().TransformPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    // up is the rotated y axis.
    Vector2 up = child->Transform().up();
    // The parent's turn of 30 degrees gives (-sin 30, cos 30). Its scale of 0.5 does not shorten
    // the result, so up() is a direction of length 1.
    EXPECT_NEAR(up.x, -0.5f, 1e-4f);
    EXPECT_NEAR(up.y, 0.8660254f, 1e-4f);
}

// Minimum edges belong to the rect and maximum edges do not: here x in [10, 110) and y in [20,
// 70). Two unturned rects that share an edge therefore never both claim a point on it.
TEST_F(RectTransformTest, ScreenPointTestIsHalfOpen) {
    Node* n = canvas->CreateChild("N");
    auto& rt = n->Transform();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({10, 20});
    rt.SetSizeDelta({100, 50});
    struct P {
        Vector2 p;
        bool inside;
    } points[] = {
        {{10, 20}, true},     {{109.99f, 69.99f}, true}, {{110, 20}, false}, {{10, 70}, false},
        {{9.99f, 30}, false}, {{60, 19.99f}, false},     {{60, 45}, true},
    };
    for (auto& q : points)
        EXPECT_EQ(RectTransform::RectangleContainsScreenPoint(rt, q.p), q.inside) << q.p.x << "," << q.p.y;

    // Mirrored: the edges follow the local rect, so the right world edge is now the closed one.
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({60, 45});
    rt.SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(rt.ContainsScreenPoint({109.99f, 45}));
    // World x = 10 is now the local maximum, 50 from the pivot, so it is outside while 10.01 is
    // inside.
    EXPECT_FALSE(rt.ContainsScreenPoint({10, 45}));
    EXPECT_TRUE(rt.ContainsScreenPoint({10.01f, 45}));

    // Collapsed rects contain nothing.
    rt.SetLocalEulerAngles({0, 0, 0});
    rt.SetLocalScale({0, 1, 1});
    // The point lies on the very line the rect has shrunk to. A zero scale has no inverse to take
    // it into local space, so the answer must be false.
    EXPECT_FALSE(rt.ContainsScreenPoint({60, 45}));
}

// Sizes and matrices are cached per rectangle. A tree whose caches were read, then changed, must
// give what the same tree built with the change and never read gives: a stale cache anywhere
// below the change shows as a difference.
class TransformCacheTest : public RectTransformTest {
protected:
    // canvas > A (stretched) > B > C, and a second branch canvas > D; every node offset,
    // scaled and turned so that each value shows in the children's world matrices.
    struct Tree {
        Node *a, *b, *c, *d;
    };
    // Runs twice per case with the same calls under one canvas, so two trees differ only in what
    // happens to them later. A and B are stretched, so a new size of A passes on to B; C has a
    // fixed size but hangs on B's upper-right corner, so it moves when B is resized.
    Tree Build() {
        Tree t;
        t.a = canvas->CreateChild("A");
        t.a->Transform().SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
        t.a->Transform().SetSizeDelta({-20, -40});
        t.a->Transform().SetAnchoredPosition({15, -25});
        t.b = t.a->CreateChild("B");
        t.b->Transform().SetAnchors({0, 0}, {1, 0.5f});
        t.b->Transform().SetPivot({0.25f, 0.75f});
        t.b->Transform().SetLocalScale({1.5f, 0.5f, 1});
        t.b->Transform().SetLocalRotationZ(30);
        t.c = t.b->CreateChild("C");
        t.c->Transform().SetAnchors({1, 1}, {1, 1});
        t.c->Transform().SetAnchoredPosition({-40, -30});
        t.c->Transform().SetSizeDelta({60, 20});
        t.d = canvas->CreateChild("D");
        t.d->Transform().SetAnchoredPosition({200, 300});
        t.d->Transform().SetLocalScale({2, 2, 1});
        t.d->Transform().SetLocalEulerAngles({0, 0, -45});
        return t;
    }
    // Makes each node compute its matrix and size. Without this the change would meet empty
    // caches, and no stale value could show.
    static void Read(const Tree& t) {
        for (Node* n : {t.a, t.b, t.c, t.d}) {
            (void)n->Transform().WorldMatrix();
            (void)n->Transform().Size();
        }
    }
    // Both trees go through the same arithmetic, so values are compared exactly; a tolerance could
    // hide a small stale difference.
    static void ExpectSame(const Tree& got, const Tree& want, const std::string& what) {
        const char* names[] = {"A", "B", "C", "D"};
        Node* g[] = {got.a, got.b, got.c, got.d};
        Node* w[] = {want.a, want.b, want.c, want.d};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(what + ": node " + names[i]);
            const Affine2 gm = g[i]->Transform().WorldMatrix(), wm = w[i]->Transform().WorldMatrix();
            const Affine2 gl = g[i]->Transform().LocalMatrix(), wl = w[i]->Transform().LocalMatrix();
            EXPECT_EQ(g[i]->Transform().Size(), w[i]->Transform().Size());
            for (auto [x, y] : {std::pair{gm.a, wm.a},
                                {gm.b, wm.b},
                                {gm.c, wm.c},
                                {gm.d, wm.d},
                                {gm.tx, wm.tx},
                                {gm.ty, wm.ty},
                                {gm.tz, wm.tz},
                                {gl.tx, wl.tx},
                                {gl.ty, wl.ty}})
                EXPECT_EQ(x, y);
            EXPECT_EQ(g[i]->Transform().GetWorldCorners(), w[i]->Transform().GetWorldCorners());
        }
    }
};

TEST_F(TransformCacheTest, AChangeReachesEverythingBelowIt) {
    struct Case {
        const char* name;
        // Must do the same to whichever tree it is given: it runs once on a tree already read and
        // once on a new one.
        std::function<void(Tree&)> change;
    };
    const std::vector<Case> cases = {
        {"anchored position of the top",
         [](Tree& t) {
             t.a->Transform().SetAnchoredPosition({-5, 40});
         }},
        {"size of a stretched parent",
         [](Tree& t) {
             t.a->Transform().SetSizeDelta({100, 10});
         }},
        {"anchors of the top",
         [](Tree& t) {
             t.a->Transform().SetAnchors({0, 0}, {0.5f, 1});
         }},
        {"pivot of the middle",
         [](Tree& t) {
             t.b->Transform().SetPivot({1, 0});
         }},
        {"scale and turn of the middle",
         [](Tree& t) {
             t.b->Transform().SetLocalScale({0.5f, 2, 1});
             t.b->Transform().SetLocalEulerAngles({0, 180, 90});
         }},
        {"depth of the top", [](Tree& t) { t.a->Transform().SetLocalZ(-3); }},
        {"offsets of the middle",
         [](Tree& t) {
             t.b->Transform().SetOffsetMin({5, 6});
             t.b->Transform().SetOffsetMax({-7, -8});
         }},
        {"size along an axis",
         [](Tree& t) { t.a->Transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 321); }},
        {"world position of the middle",
         [](Tree& t) {
             t.b->Transform().SetPosition(Vector3{500, 600, 2});
         }},
        {"the canvas itself",
         [](Tree& t) {
             // The parent of A is the canvas that both trees share, so the scale acts on both and
             // stays for the later cases. Setting it a second time changes nothing, and each
             // comparison is still made under one canvas.
             t.a->Parent()->Transform().SetLocalScale({0.5f, 0.5f, 1});
         }},
        {"reparented, world position kept", [](Tree& t) { t.b->SetParent(t.d, true); }},
        {"reparented, local values kept", [](Tree& t) { t.b->SetParent(t.d, false); }},
        {"detached and added elsewhere", [](Tree& t) { t.d->AddChild(t.c->Detach(), 0); }},
        {"changed while inactive, then shown",
         [](Tree& t) {
             t.a->SetActive(false);
             t.a->Transform().SetAnchoredPosition({70, 80});
             t.a->SetActive(true);
         }},
        {"a child's change leaves the parent's cache right",
         [](Tree& t) {
             t.c->Transform().SetSizeDelta({1, 2});
         }},
    };
    for (const Case& c : cases) {
        Tree read = Build();
        Read(read);
        c.change(read);
        Tree fresh = Build();
        c.change(fresh);
        ExpectSame(read, fresh, c.name);
        // A second change after the caches were read again.
        Read(read);
        read.a->Transform().SetAnchoredPosition({1, 2});
        fresh.a->Transform().SetAnchoredPosition({1, 2});
        ExpectSame(read, fresh, std::string(c.name) + ", then moved again");
        // In each case B and C end up below A or D, so destroying those two takes in the whole
        // tree.
        engine::Destroy(read.a), engine::Destroy(read.d), engine::Destroy(fresh.a), engine::Destroy(fresh.d);
        World::Get().Sweep();
    }
}

// Template values are written through the field visitor, not the setters.
TEST_F(TransformCacheTest, ValuesWrittenThroughTheFieldVisitorAreSeen) {
    Tree t = Build();
    Read(t);
    struct Writer : NullFieldVisitor {
        // Writes through the reference it is handed, so no setter runs. The matrices computed by
        // Read() would stay in use unless visiting the fields drops them.
        void Vec2(const char* name, Vector2& v) override {
            if (std::string(name) == "anchoredPosition") v = {123, 45};
        }
    } writer;
    t.a->Transform().Fields(writer);
    Tree fresh = Build();
    fresh.a->Transform().SetAnchoredPosition({123, 45});
    ExpectSame(t, fresh, "field visitor");
}

}  // namespace
