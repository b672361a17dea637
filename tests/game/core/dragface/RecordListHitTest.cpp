// The record-list hit shape on a small scene of its own: which record a tool's rectangle takes in
// list order or in any order, and how records move to the done list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/dragface/RecordListHit.h"
#include "tests/game/core/CoreScene.h"

using MorviTransform::RecordListHit;
using Order = RecordListHit::Order;

namespace {

// A record of the test's own type. Pick reaches its rectangle only through the rectOf function,
// and the Take test leaves the rectangle null.
struct Spot {
    std::string name;
    engine::RectTransform* rect = nullptr;
};

class RecordListHitTest : public coretest::CoreScene {};

TEST_F(RecordListHitTest, PickTakesTheFirstRecordOrTheFirstOverlappingOne) {
    auto spot = [&](const char* name, engine::Vector2 at) {
        return Spot{name, &MakeRect(name, at, {100, 100})->Transform()};
    };
    // Positions are lower left corners here: A covers x 200 to 300, B 600 to 700 and C 680 to 780,
    // so B and C share a strip 20 wide.
    const std::vector<Spot> spots = {spot("A", {200, 200}), spot("B", {600, 200}), spot("C", {680, 200})};
    engine::RectTransform* tool = &MakeRect("Tool", {0, 0}, {60, 60})->Transform();
    auto rectOf = [](const Spot& s) { return s.rect; };
    struct Case {
        const char* what;
        engine::Vector2 toolAt;
        Order order;
        int expected;
    };
    const std::vector<Case> cases = {
        {"over the first, in order", {220, 220}, Order::InOrder, 0},
        {"over a later one, in order: ignored", {600, 220}, Order::InOrder, -1},
        {"over a later one, any order", {600, 220}, Order::AnyOrder, 1},
        {"over two, any order: the first in the list", {650, 220}, Order::AnyOrder, 1},
        {"touching an edge only", {300, 220}, Order::AnyOrder, -1},
        {"over none", {900, 900}, Order::AnyOrder, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tool is 60 wide. At x 650 it reaches 710 and overlaps both B and C, so list order
        // decides; at x 300 it only meets A's right edge, which is no overlap.
        tool->SetPosition(c.toolAt);
        EXPECT_EQ(RecordListHit::Pick(tool, spots, c.order, rectOf), c.expected);
    }
    // With B off, the same spot that gave 1 above gives C: an inactive record is passed over and
    // the search goes on.
    spots[1].rect->GetNode().SetActive(false);
    tool->SetPosition(engine::Vector2(650, 220));
    EXPECT_EQ(RecordListHit::Pick(tool, spots, Order::AnyOrder, rectOf), 2)
        << "an inactive record never counts";
    // An empty list gives -1 in list order too, where there is no first record to look at.
    EXPECT_EQ(RecordListHit::Pick(tool, std::vector<Spot>{}, Order::InOrder, rectOf), -1);
}

TEST_F(RecordListHitTest, TakeMovesRecordsToTheDoneListInTakingOrder) {
    std::vector<Spot> records = {{"A"}, {"B"}, {"C"}};
    std::vector<Spot> done;
    // The result tells whether records are left, not whether one moved. Taking 1 leaves A and C,
    // taking 0 leaves C, index 5 moves nothing but is still true because of C, and the last take
    // empties the list and gives false.
    EXPECT_TRUE(RecordListHit::Take(records, done, 1));
    EXPECT_TRUE(RecordListHit::Take(records, done, 0));
    EXPECT_TRUE(RecordListHit::Take(records, done, 5)) << "out of range: nothing moves";
    EXPECT_FALSE(RecordListHit::Take(records, done, 0));
    std::vector<std::string> names;
    for (const Spot& s : done) names.push_back(s.name);
    // Indices refer to the list as it has shrunk, so 1, 0, 0 yields B, A, C.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_TRUE(records.empty());
}

}  // namespace
