/*
 * Checks which 2D colliders count as overlapping, by shape, by contact filter and by the size of
 * the result buffer, along with point tests and layer names. The fixture builds nodes in a scene
 * of the shared World, and its helpers hand back a collider that is ready to query. The two table
 * tests rebuild the world for each case, so a case sees just its own query box at the origin and
 * one other collider. A count of 1 therefore means that the other collider was reported.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

using namespace engine;

namespace {

// The members are public because the case lambdas reach them through an OverlapTest reference, and
// protected members would not be accessible that way from the class TEST_F derives.
class OverlapTest : public ::testing::Test {
public:
    void SetUp() override {
        World::Get().Reset();
        scene = World::Get().CreateScene("Test");
    }
    void TearDown() override { World::Get().Reset(); }

    // A root node at a world position with a 100 x 100 rect (pivot in the middle).
    Node* Place(const char* name, Vector2 pos, float rotZ = 0, Vector2 scale = {1, 1}) {
        Node* n = scene->CreateRoot(name);
        n->Transform().SetAnchoredPosition(pos);
        n->Transform().SetSizeDelta({100, 100});
        n->Transform().SetLocalRotationZ(rotZ);
        n->Transform().SetLocalScale({scale.x, scale.y, 1});
        return n;
    }
    BoxCollider2D* Box(const char* name, Vector2 pos, Vector2 size = {100, 100}, float rotZ = 0,
                       Vector2 scale = {1, 1}) {
        auto* c = Place(name, pos, rotZ, scale)->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    // Returns how many colliders were reported, capped at the 8 slots of the array; the tests
    // calling it place a single other collider, so the cap is not reached.
    int Count(const Collider2D& c, const ContactFilter2D& f = ContactFilter2D::NoFilter()) {
        Collider2D* results[8] = {};
        return c.OverlapCollider(f, results);
    }
    Scene* scene = nullptr;
};

// The query covers -50 to 50 on both axes, so a case comes down to whether the other shape reaches
// that square; contact at exactly 50 counts as an overlap.
TEST_F(OverlapTest, ShapeTable) {
    struct Case {
        const char* name;
        std::function<Collider2D*(OverlapTest&)> other;  // the query is a 100 x 100 box at the origin
        int expected;
    };
    std::vector<Case> cases = {
        {"boxes overlapping",
         [](OverlapTest& t) {
             return t.Box("B", {90, 0});
         },
         1},
        {"boxes touching edge to edge",
         [](OverlapTest& t) {
             return t.Box("B", {100, 0});
         },
         1},
        {"boxes a pixel apart",
         [](OverlapTest& t) {
             return t.Box("B", {101, 0});
         },
         0},
        {"rotation applied: a 45 degree box reaches in with its corner",
         [](OverlapTest& t) {
             // Turned by 45 degrees, the corner lies 50 * sqrt(2) = 70.7 from the centre and
             // reaches x = 120 - 70.7 = 49.3, just inside 50.
             return t.Box("B", {120, 0}, {100, 100}, 45);
         },
         1},
        {"same box unrotated stays out",
         [](OverlapTest& t) {
             return t.Box("B", {120, 0});
         },
         0},
        {"node scale applied",
         [](OverlapTest& t) {
             return t.Box("B", {140, 0}, {100, 100}, 0, {2, 1});
         },
         1},
        {"offset applied",
         [](OverlapTest& t) {
             auto* b = t.Box("B", {160, 0});
             b->SetOffset({-70, 0});
             return b;
         },
         1},
        {"size smaller than the rect",
         [](OverlapTest& t) {
             // The collider's own size decides: its left edge is at 90 - 10 = 80, while the node's
             // rect would reach 40.
             return t.Box("B", {90, 0}, {20, 20});
         },
         0},
        {"box size 0 takes the node rect",
         [](OverlapTest& t) {
             // Falling back to the 100 x 100 rect puts the left edge at 95 - 50 = 45; a box
             // without extent at x = 95 would miss.
             return t.Box("B", {95, 0}, {0, 0});
         },
         1},
        {"circle touching the box",
         [](OverlapTest& t) {
             auto* c = t.Place("C", {80, 0})->AddComponent<CircleCollider2D>();
             c->SetRadius(30);
             return c;
         },
         1},
        {"circle just outside",
         [](OverlapTest& t) {
             auto* c = t.Place("C", {81, 0})->AddComponent<CircleCollider2D>();
             c->SetRadius(30);
             return c;
         },
         0},
        {"circle near the corner but outside its rounding",
         [](OverlapTest& t) {
             // Bounding squares would overlap here, as the circle's starts at 75 - 30 = 45, so the
             // distance to the corner itself has to decide.
             auto* c = t.Place("C", {75, 75})->AddComponent<CircleCollider2D>();
             c->SetRadius(30);  // the corner (50, 50) is 35.4 away
             return c;
         },
         0},
        {"circle radius scaled by the larger scale",
         [](OverlapTest& t) {
             auto* c = t.Place("C", {85, 0}, 0, {0.5f, 2})->AddComponent<CircleCollider2D>();
             // The y scale of 2 wins: radius 40 reaches x = 45. With the x scale of 0.5 the radius
             // would be 10 and stop at x = 75.
             c->SetRadius(20);
             return c;
         },
         1},
        {"concave polygon: the query sits in its notch",
         [](OverlapTest& t) {
             // A U open downwards around the origin box: arms at x in [-110,-60] and [60,110].
             auto* p = t.Place("P", {0, 0})->AddComponent<PolygonCollider2D>();
             // The query stays 10 away from both arms and from the top of the notch at y = 60;
             // treating the outline as its convex hull would report an overlap.
             p->SetPoints({{-110, -100},
                           {-60, -100},
                           {-60, 60},
                           {60, 60},
                           {60, -100},
                           {110, -100},
                           {110, 110},
                           {-110, 110}});
             return p;
         },
         0},
        {"concave polygon: an arm reaches the query",
         [](OverlapTest& t) {
             auto* p = t.Place("P", {0, 0})->AddComponent<PolygonCollider2D>();
             p->SetPoints({{-110, -100},
                           {-40, -100},
                           {-40, 60},
                           {60, 60},
                           {60, -100},
                           {110, -100},
                           {110, 110},
                           {-110, 110}});
             return p;
         },
         1},
        {"clockwise polygon on a mirrored node",
         [](OverlapTest& t) {
             auto* p = t.Place("P", {120, 0}, 0, {-1, 1})->AddComponent<PolygonCollider2D>();
             // The points run clockwise and the negative x scale reverses that order, so neither
             // winding nor mirroring may hide the hit; 120 - 80 = 40 lies inside the query.
             p->SetPoints({{0, 0}, {0, 30}, {80, 30}});  // mirrored: reaches x = 40
             return p;
         },
         1},
        {"degenerate polygon is nothing",
         [](OverlapTest& t) {
             auto* p = t.Place("P", {0, 0})->AddComponent<PolygonCollider2D>();
             // Three points on one line enclose no area, so nothing is reported although they all
             // lie inside the query.
             p->SetPoints({{0, 0}, {10, 0}, {20, 0}});
             return p;
         },
         0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not per case, so the colliders of the previous case have to go
        // here.
        World::Get().Reset();
        scene = World::Get().CreateScene("Test");
        BoxCollider2D* query = Box("A", {0, 0});
        Collider2D* other = c.other(*this);
        EXPECT_EQ(Count(*query), c.expected);
        // The pairwise check has to agree with the counted query and give the same answer
        // whichever collider is asked.
        EXPECT_EQ(query->Overlaps(*other), c.expected == 1);
        EXPECT_EQ(other->Overlaps(*query), c.expected == 1);
    }
}

// The two boxes overlap by 50 in every case, so an expected 0 can come just from the filter or
// from the other collider's state.
TEST_F(OverlapTest, FilterTable) {
    struct Case {
        const char* name;
        std::function<void(Collider2D&)> setupOther;
        std::function<void(ContactFilter2D&)> setupFilter;
        int expected;
    };
    std::vector<Case> cases = {
        {"a plain filter takes solid colliders", [](Collider2D&) {}, [](ContactFilter2D&) {}, 1},
        {"triggers are left out by default", [](Collider2D& o) { o.SetIsTrigger(true); },
         [](ContactFilter2D&) {}, 0},
        {"useTriggers takes them", [](Collider2D& o) { o.SetIsTrigger(true); },
         [](ContactFilter2D& f) { f.useTriggers = true; }, 1},
        {"layer mask without the other's layer", [](Collider2D& o) { o.GetNode().SetLayer("UI"); },
         [](ContactFilter2D& f) { f.SetLayerMask(LayerMask::GetMask({"Default"})); }, 0},
        {"layer mask with it", [](Collider2D& o) { o.GetNode().SetLayer("UI"); },
         [](ContactFilter2D& f) { f.SetLayerMask(1 << 5); }, 1},
        {"a mask is ignored while its use flag is off", [](Collider2D& o) { o.GetNode().SetLayer("UI"); },
         [](ContactFilter2D& f) {
             // An empty mask would admit no layer, so the hit shows that the flag decides.
             f.layerMask = 0;
             f.useLayerMask = false;
         },
         1},
        {"depth outside the range", [](Collider2D& o) { o.Transform().SetLocalZ(10); },
         [](ContactFilter2D& f) { f.SetDepth(0, 5); }, 0},
        {"depth inside the range", [](Collider2D& o) { o.Transform().SetLocalZ(10); },
         [](ContactFilter2D& f) { f.SetDepth(5, 15); }, 1},
        {"outside-depth option inverts it", [](Collider2D& o) { o.Transform().SetLocalZ(10); },
         [](ContactFilter2D& f) {
             f.SetDepth(0, 5);
             f.useOutsideDepth = true;
         },
         1},
        {"normal angle is accepted and ignored", [](Collider2D&) {},
         [](ContactFilter2D& f) { f.SetNormalAngle(10, 20); }, 1},
        {"disabled collider", [](Collider2D& o) { o.SetEnabled(false); }, [](ContactFilter2D&) {}, 0},
        {"inactive node", [](Collider2D& o) { o.GetNode().SetActive(false); }, [](ContactFilter2D&) {}, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        scene = World::Get().CreateScene("Test");
        BoxCollider2D* query = Box("A", {0, 0});
        BoxCollider2D* other = Box("B", {50, 0});
        c.setupOther(*other);
        ContactFilter2D f;
        c.setupFilter(f);
        EXPECT_EQ(Count(*query, f), c.expected);
    }
}

TEST_F(OverlapTest, ResultsAreFixedSizeInTreeOrderWithoutTheQuery) {
    BoxCollider2D* query = Box("A", {0, 0});
    Box("B", {10, 0});
    Box("C", {20, 0});
    Box("D", {30, 0});
    Collider2D* two[2] = {};
    // Three boxes match, but the return value is the number written, 2, and the earliest in tree
    // order fill the slots.
    EXPECT_EQ(query->OverlapCollider(ContactFilter2D::NoFilter(), two), 2);
    EXPECT_EQ(two[0]->Name(), "B");
    EXPECT_EQ(two[1]->Name(), "C");
    std::vector<Collider2D*> many(8, nullptr);
    EXPECT_EQ(query->OverlapCollider(ContactFilter2D::NoFilter(), many), 3);
    // A disabled collider also finds nothing when it is the one asking; the filter table covers
    // the reported side.
    query->SetEnabled(false);
    EXPECT_EQ(query->OverlapCollider(ContactFilter2D::NoFilter(), many), 0);
}

TEST_F(OverlapTest, PointsLayersAndRegisteredNames) {
    BoxCollider2D* box = Box("A", {0, 0}, {100, 100}, 45);
    EXPECT_TRUE(box->OverlapPoint({0, 70}));    // the rotated corner reaches 70.7
    // Inside the turned box |x| + |y| stays within 70.7; here it is 90, though the point would lie
    // in the unturned square.
    EXPECT_FALSE(box->OverlapPoint({45, 45}));  // outside the diamond
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Tools"));
    // Default is layer 0, so the mask is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Tools"}), 1 | (1 << 8));
    EXPECT_FALSE(LayerMask::SetLayerName(5, "Mine"));
    for (const char* t : {"BoxCollider2D", "CircleCollider2D", "PolygonCollider2D"})
        EXPECT_NE(TypeRegistry::Get().Find(t), nullptr) << t;
}

}  // namespace
