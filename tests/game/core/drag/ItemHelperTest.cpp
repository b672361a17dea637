/*
 * Pins the geometry that ItemHelper works out for items on a canvas: whether two overlap, what
 * world rectangle one covers, whether its tested point lies in another, and which unit vector a
 * direction stands for. The table tests build their items once and then move or toggle them row by
 * row, so a row must set whatever state it depends on. Borders are treated in two ways: overlap
 * leaves shared edges out, while the point test counts them in. No test advances time, because the
 * answers must follow a changed transform at once.
 */
#include <gtest/gtest.h>

#include "game/core/drag/ItemHelper.h"
#include "tests/game/core/CoreScene.h"

using engine::Vector2;

namespace {

class ItemHelperTest : public coretest::CoreScene {};

TEST_F(ItemHelperTest, OverlapIsStrictAlongEdgesAndCorners) {
    struct Case {
        const char* what;
        Vector2 bPos;
        bool expected;
    };
    // a covers [0, 100] x [0, 100]; b is 100 x 100 placed at bPos.
    const Case cases[] = {
        {"shares the right edge", {100, 0}, false},
        {"shares the left edge", {-100, 0}, false},
        {"shares the top edge", {0, 100}, false},
        {"shares the bottom edge", {0, -100}, false},
        {"touches at a corner", {100, 100}, false},
        {"crosses the right edge a little", {99.5f, 0}, true},
        {"crosses the top edge a little", {0, 99.5f}, true},
        {"covers it", {0, 0}, true},
        {"overlaps a corner", {50, 50}, true},
        {"lies apart", {300, 300}, false},
    };
    auto* a = MakeRect("A", {0, 0}, {100, 100});
    auto* b = MakeRect("B", {0, 0}, {100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b->Transform().SetAnchoredPosition(c.bPos);
        // Asked both ways round, since the answer must not depend on which item comes first. Both
        // items are active, so the active check requested by the last argument has no influence
        // here.
        EXPECT_EQ(ItemHelper::IsOverlapping(&a->Transform(), &b->Transform(), true), c.expected);
        EXPECT_EQ(ItemHelper::IsOverlapping(&b->Transform(), &a->Transform(), true), c.expected);
    }
}

// With the check on, an item counts as active by its own flag even when a hidden parent keeps it
// off the screen. A caller that needs real visibility must test the parents itself.
TEST_F(ItemHelperTest, OverlapActiveCheckReadsTheOwnFlagOnly) {
    auto* a = MakeRect("A", {0, 0}, {100, 100});
    auto* group = MakeRect("Group", {0, 0}, {1080, 1920});
    // b covers 10 to 110 on both axes and a covers 0 to 100, so they always overlap by 90 and just
    // the flags decide the result.
    auto* b = MakeRect(group, "B", {10, 10}, {100, 100});
    struct Case {
        const char* what;
        bool bActive, groupActive, aActive, isNeedActive, expected;
    };
    const Case cases[] = {
        {"both active", true, true, true, true, true},
        {"b inactive, checked", false, true, true, true, false},
        {"b inactive, not checked", false, true, true, false, true},
        {"a inactive, checked", true, true, false, true, false},
        {"a inactive, not checked", true, true, false, false, true},
        {"b's parent hidden, b itself active", true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row writes all three flags, so nothing is carried over from the row before.
        b->SetActive(c.bActive);
        group->SetActive(c.groupActive);
        a->SetActive(c.aActive);
        EXPECT_EQ(ItemHelper::IsOverlapping(&a->Transform(), &b->Transform(), c.isNeedActive), c.expected);
    }
}

TEST_F(ItemHelperTest, WorldRectOfARotatedItemKeepsItsNegativeSize) {
    // With a centred pivot the lower-left corner lies half the size away: 500 - 50 = 450 and 500 -
    // 25 = 475.
    auto* a = MakeRect("A", {500, 500}, {100, 50}, {0.5f, 0.5f});
    engine::Rect r = ItemHelper::GetWorldRect(&a->Transform());
    EXPECT_FLOAT_EQ(r.x, 450);
    EXPECT_FLOAT_EQ(r.y, 475);
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 50);

    // Half a turn about the pivot carries the item's own lower-left corner to (550, 525), and the
    // opposite corner lies 100 left of and 50 below it. The size therefore comes out negative, so
    // code that uses such a rectangle cannot assume that x is its left edge.
    a->Transform().SetLocalRotationZ(180);
    r = ItemHelper::GetWorldRect(&a->Transform());
    EXPECT_NEAR(r.x, 550, 1e-3);
    EXPECT_NEAR(r.y, 525, 1e-3);
    EXPECT_NEAR(r.width, -100, 1e-3);
    EXPECT_NEAR(r.height, -50, 1e-3);
}

// The border belongs to the inside: x = 100 passes and x = 100.01 fails.
TEST_F(ItemHelperTest, PivotInsideIncludesTheBorders) {
    struct Case {
        const char* what;
        Vector2 aPos;
        bool expected;
    };
    // b covers [0, 100] x [0, 100] (pivot lower-left); a is a small item pivoted lower-left.
    const Case cases[] = {
        {"lower-left corner", {0, 0}, true},
        {"upper-right corner", {100, 100}, true},
        {"on the top border", {50, 100}, true},
        {"on the right border", {100, 30}, true},
        {"just right of it", {100.01f, 50}, false},
        {"just below it", {50, -0.01f}, false},
        {"inside", {40, 60}, true},
    };
    auto* b = MakeRect("B", {0, 0}, {100, 100});
    auto* a = MakeRect("A", {0, 0}, {10, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a->Transform().SetAnchoredPosition(c.aPos);
        EXPECT_EQ(ItemHelper::IsPivotInside(&a->Transform(), &b->Transform()), c.expected);
    }
}

// The tested point lies pivot times size away from the item's position. For a lower-left pivot
// that distance is zero, so the two coincide; for a centred pivot they do not.
TEST_F(ItemHelperTest, PivotInsideTestsThePointPivotTimesSizeForOtherPivots) {
    // A centred 20 x 20 item tests the point (10, 10) of its own space: its upper-right corner.
    auto* b = MakeRect("B", {0, 0}, {100, 100});
    // 90 + 0.5 * 20 = 100 on both axes, which is just on b's border and still inside.
    auto* a = MakeRect("A", {90, 90}, {20, 20}, {0.5f, 0.5f});
    EXPECT_TRUE(ItemHelper::IsPivotInside(&a->Transform(), &b->Transform()));  // point (100, 100)
    a->Transform().SetAnchoredPosition({91, 90});
    EXPECT_FALSE(ItemHelper::IsPivotInside(&a->Transform(), &b->Transform()));  // point (101, 100)
    // The item's own pivot is outside b here, yet the tested point at -10 + 10 = 0 is inside.
    a->Transform().SetAnchoredPosition({-10, -10});
    EXPECT_TRUE(ItemHelper::IsPivotInside(&a->Transform(), &b->Transform()));  // point (0, 0)
}

TEST_F(ItemHelperTest, DirectionVectors) {
    struct Case {
        MoveDirection d;
        Vector2 forward;
    };
    // A value outside the enumeration gives the zero vector, and so does its reverse, instead of
    // failing.
    const Case cases[] = {{MoveDirection::Up, {0, 1}},
                          {MoveDirection::Down, {0, -1}},
                          {MoveDirection::Left, {-1, 0}},
                          {MoveDirection::Right, {1, 0}},
                          {static_cast<MoveDirection>(7), {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.d));
        EXPECT_EQ(ItemHelper::ToVector2(c.d), c.forward);
        EXPECT_EQ(ItemHelper::ToVector2Reverse(c.d), (Vector2{0, 0} - c.forward));
    }
}

}  // namespace
