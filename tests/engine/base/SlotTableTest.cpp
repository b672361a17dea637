// The generational slot table under objects, tasks and tweens: a stale id never resolves, even
// to a value that reuses its slot; a retired slot is not handed out before it is released.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/SlotIndex.h"
#include "engine/base/SlotTable.h"

namespace {

using engine::SlotIndex;
using engine::SlotTable;

// An id carries a slot and a generation. The slot freed by a goes to c under a new generation, so
// ia and ic share a slot but differ as ids.
TEST(SlotTableTest, IdsResolveUntilRemovedAndNeverToTheSlotsNextValue) {
    SlotTable<int> table;
    int a = 1, b = 2, c = 3;
    auto ia = table.Add(&a);
    auto ib = table.Add(&b);
    EXPECT_NE(SlotIndex::SlotOf(ia), 0u) << "slot 0 is never used";
    EXPECT_EQ(table.Get(ia), &a);
    EXPECT_EQ(table.Get(ib), &b);
    EXPECT_EQ(table.Get(0), nullptr);
    EXPECT_EQ(table.Live(), 2u);

    table.Remove(ia);
    EXPECT_EQ(table.Get(ia), nullptr);
    auto ic = table.Add(&c);
    EXPECT_EQ(SlotIndex::SlotOf(ic), SlotIndex::SlotOf(ia)) << "the freed slot is reused";
    EXPECT_NE(ic, ia);
    EXPECT_EQ(table.Get(ia), nullptr) << "the old id does not name the new value";
    EXPECT_EQ(table.Get(ic), &c);
    EXPECT_EQ(table.Get(SlotIndex::Pack(40, 1)), nullptr) << "a slot past the end";
    EXPECT_EQ(table.Live(), 2u);

    std::vector<int*> seen;
    table.ForEach([&](int* v) { seen.push_back(v); });
    // c comes before b although it was added last, because it sits in a's old, lower slot.
    EXPECT_EQ(seen, (std::vector<int*>{&c, &b})) << "slot order, present values only";
}

TEST(SlotTableTest, RetiredSlotsStopMatchingAtOnceAndWaitForTheirRelease) {
    SlotIndex index;
    const std::uint32_t s0 = index.Acquire();
    const std::uint32_t s1 = index.Acquire();
    EXPECT_EQ(s0, 0u) << "without a reserved first slot, slot 0 is handed out";
    EXPECT_EQ(index.Generation(s0), 1u);
    EXPECT_FALSE(index.Matches(s0, 0)) << "generation 0 never matches";

    // Retiring moves the generation from 1 to 2 at once, so ids made before it stop matching while
    // the slot itself is still held back.
    index.Retire(s0);
    EXPECT_FALSE(index.Matches(s0, 1));
    EXPECT_TRUE(index.Matches(s0, 2));
    EXPECT_FALSE(index.HasReleased());
    EXPECT_EQ(index.Acquire(), 2u) << "a retired slot is not reused before its release";

    index.Release(s0);
    // Remove frees s1 without a separate Release. It is freed after s0 and so handed out before
    // it, and Size stays at the three slots made so far.
    index.Remove(s1);
    EXPECT_EQ(index.Acquire(), s1) << "the latest released first";
    EXPECT_EQ(index.Acquire(), s0);
    EXPECT_EQ(index.Size(), 3u);

    // Clear forgets generations as well: slot 0 had moved on from 1 and starts at 1 again.
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Acquire(), 0u);
    EXPECT_EQ(index.Generation(0), 1u);
}

}  // namespace
