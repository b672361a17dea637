// The user-interface drag items and the hold button, driven through the real event system: the
// order of their callbacks, where the item is when a drop handler runs and where it goes after.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/drag/UIHold.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vector2;
using MorviTransform::BaseItem::UIDragAndDropItem;

// The item starts with its pivot at the canvas centre + (0, -300): world (540, 660).
constexpr Vector2 kStart{540, 660};
// Well outside the item's start rectangle, which spans x 440 to 640 and y 560 to 760, so an item
// found here has really been carried.
constexpr Vector2 kFar{800, 1200};

class DragItemsTest : public ::testing::Test {
protected:
    // Also called by hand between table rows. Assigning the new harness destroys the previous one,
    // so the canvas pointer must be fetched again and the log and drop point cleared, or a row
    // would read what the row before it left.
    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        canvas = harness->CreateCanvas();
        events.clear();
        dropSeenAt = {-1, -1};
    }
    // Anchors and pivot sit at the centre, so the anchored (0, -300) is an offset from the canvas
    // centre to the item's own centre. The tests read the CanvasGroup to see raycast blocking,
    // interactability and alpha.
    engine::Node* NewItem() {
        engine::Node* n = canvas->CreateChild("Item");
        auto& rt = n->Transform();
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta({200, 200});
        rt.SetAnchoredPosition({0, -300});
        n->AddComponent<engine::Image>();
        n->AddComponent<engine::CanvasGroup>();
        return n;
    }
    // Logs five callbacks under short names. The two drop callbacks also pass the item, which
    // makes Log record where it stands at that moment; the other three leave dropSeenAt alone.
    UIDragAndDropItem* NewDragItem() {
        auto* item = NewItem()->AddComponent<UIDragAndDropItem>();
        item->OnClickItem.AddListener([this] { Log("click"); });
        item->OnPickup.Add([this] { Log("pickup"); });
        item->OnDragging.Add([this](Vector2) { Log("drag"); });
        item->OnDropItem.AddListener([this, item] { Log("dropItem", item); });
        item->OnDrop.Add([this, item] { Log("drop", item); });
        return item;
    }
    // Repeats collapse just for "drag", so a gesture that reports several drags still compares
    // equal to one expected entry, while a second click, pickup or drop stays visible. As both
    // drop callbacks pass the item, dropSeenAt ends up with the position seen by the later one.
    void Log(const std::string& what, UIDragAndDropItem* item = nullptr) {
        if (!events.empty() && events.back() == what && what == "drag") return;  // one entry per run of drags
        events.push_back(what);
        if (item) dropSeenAt = Vector2{item->Transform().position().x, item->Transform().position().y};
    }
    Vector2 World(engine::Node* n) const {
        return {n->Transform().position().x, n->Transform().position().y};
    }
    // Leaves the finger down at the target, so the caller chooses how the drag ends: a release, a
    // call from code or hiding the item. From kStart to kFar the midway move goes through (670,
    // 930).
    void DragTo(Vector2 from, Vector2 to) {
        harness->Press(from);
        harness->Move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        harness->Move(to);
    }

    std::unique_ptr<support::GameHarness> harness;
    engine::Node* canvas = nullptr;
    std::vector<std::string> events;
    // Keeps (-1, -1) until a drop callback runs, a point that no drop in these tests uses.
    Vector2 dropSeenAt{-1, -1};
};

TEST_F(DragItemsTest, DragItemEventOrderAndWhereTheItemEnds) {
    enum Setup { Plain, NoDrag, NoDragDuringDrag, DontBack, DropOnStart, CodeRelease };
    struct Row {
        const char* name;
        Setup setup;
        std::vector<std::string> events;
        Vector2 endsAt;       // 0.3 s after the release
        bool tweenAfterDrop;  // a glide back started
    };
    // A barred item reports nothing, not even the click. Barring it in mid-drag silences both drop
    // callbacks and also cancels the return, so it stays at kFar. A drop on the start point still
    // reports both drops but has no way to go, hence no glide.
    const Row rows[] = {
        {"plain", Plain, {"click", "pickup", "drag", "dropItem", "drop"}, kStart, true},
        {"no-drag", NoDrag, {}, kStart, false},
        {"no-drag switched on while dragged", NoDragDuringDrag, {"click", "pickup", "drag"}, kFar, false},
        {"stays where dropped", DontBack, {"click", "pickup", "drag", "dropItem", "drop"}, kFar, false},
        {"dropped on its start", DropOnStart, {"click", "pickup", "dropItem", "drop"}, kStart, false},
        {"released from code", CodeRelease, {"click", "pickup", "drag", "dropItem", "drop"}, kStart, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The fixture adds no TearDown of its own, so it is SetUp that gives each row a fresh
        // harness, canvas and log.
        TearDown();
        SetUp();
        UIDragAndDropItem* item = NewDragItem();
        engine::CanvasGroup* group = item->GetComponent<engine::CanvasGroup>();
        if (r.setup == NoDrag) item->SetDontCanDrag(true);
        if (r.setup == DontBack) {
            // The field is set by name, and the ASSERT ends the test if that fails; otherwise the
            // row would run as a plain one and fail with a misleading position.
            ASSERT_TRUE(coretest::SetField(*item, "_isDontBackPosition", true));
        }
        harness->Step();
        ASSERT_EQ(World(&item->GetNode()).x, kStart.x);
        ASSERT_EQ(World(&item->GetNode()).y, kStart.y);

        std::vector<std::string> seen;
        if (r.setup == DropOnStart) {
            harness->Press(kStart);
            // The press alone turns raycast blocking off, before any movement.
            EXPECT_FALSE(group->blocksRaycasts());
            harness->Release(kStart);
        } else if (r.setup == CodeRelease) {
            DragTo(kStart, kFar);
            // The release from code carries no real pointer data, and the drop must still happen
            // where the item is.
            engine::PointerEventData empty;
            item->OnPointerUp(empty);
            EXPECT_EQ(dropSeenAt.x, kFar.x);
            // The log is copied before the finger's own release, which would append a second drop
            // and break the comparison with the row.
            seen = events;
            harness->Release(kFar);  // the finger's own release that follows drops once more
        } else {
            DragTo(kStart, kFar);
            if (r.setup == NoDragDuringDrag) item->SetDontCanDrag(true);
            if (r.setup != NoDrag) {
                EXPECT_EQ(group->blocksRaycasts(), false);
            }
            harness->Release(kFar);
        }
        if (r.setup != CodeRelease) seen = events;
        EXPECT_EQ(seen, r.events);
        // Rows without a drop have no drop point to compare. The row released from code is left
        // out because its second drop has overwritten dropSeenAt; its first one was checked right
        // after the call.
        if (!r.events.empty() && r.events.back() == "drop" && r.setup != CodeRelease) {
            // The drop handlers run while the item is still at the drop point.
            Vector2 dropPoint = r.setup == DropOnStart ? kStart : kFar;
            EXPECT_FLOAT_EQ(dropSeenAt.x, dropPoint.x);
            EXPECT_FLOAT_EQ(dropSeenAt.y, dropPoint.y);
            EXPECT_TRUE(group->blocksRaycasts());
        }
        // Asked before any time passes, since a glide that has already finished would look the
        // same as one that never started.
        EXPECT_EQ(engine::Tween::IsTweening(&item->Transform()), r.tweenAfterDrop);
        // Long enough for the glide to end, so the position read next is final: kStart for an item
        // that returns, kFar for one that stays.
        harness->StepSeconds(0.3);
        EXPECT_NEAR(World(&item->GetNode()).x, r.endsAt.x, 1e-3);
        EXPECT_NEAR(World(&item->GetNode()).y, r.endsAt.y, 1e-3);
    }
}

TEST_F(DragItemsTest, TheReturnPointIsTakenAtTheFirstPressOnly) {
    UIDragAndDropItem* item = NewDragItem();
    harness->Step();
    // Anchored (100, 100) would be world (640, 1060). The press overwrites it with the place where
    // the item stands, so the glide ends at kStart instead.
    item->SetInitPosition({100, 100});  // before the first press: replaced by the press
    DragTo(kStart, kFar);
    harness->Release(kFar);
    harness->StepSeconds(0.3);
    EXPECT_NEAR(World(&item->GetNode()).x, kStart.x, 1e-3);
    EXPECT_NEAR(World(&item->GetNode()).y, kStart.y, 1e-3);

    // Anchored (100, 0) is world (640, 960). The second press must not record the return point
    // again, or the item would come back to kStart.
    item->SetInitPosition({100, 0});  // after it: the new return point (anchored)
    DragTo(kStart, kFar);
    harness->Release(kFar);
    harness->StepSeconds(0.3);
    EXPECT_NEAR(item->Transform().anchoredPosition().x, 100, 1e-3);
    EXPECT_NEAR(item->Transform().anchoredPosition().y, 0, 1e-3);
    // The item already rests at its return point, so putting it there by call must leave it in
    // place.
    item->SetDefaultPosition();
    EXPECT_NEAR(item->Transform().anchoredPosition().x, 100, 1e-3);
}

TEST_F(DragItemsTest, DisableStopsTheItemAtOnceAndFadesItUnlessTheItemRefuses) {
    // With the flag false Disable takes effect; with it true the item refuses and must behave as
    // if Disable had not been called.
    for (bool notDisable : {false, true}) {
        SCOPED_TRACE(notDisable);
        TearDown();
        SetUp();
        UIDragAndDropItem* item = NewDragItem();
        ASSERT_TRUE(coretest::SetField(*item, "_isNotDisable", notDisable));
        harness->Step();
        item->Disable();
        engine::CanvasGroup* group = item->GetComponent<engine::CanvasGroup>();
        harness->Press(kStart);
        harness->Release(kStart);
        // The press comes directly after Disable, with no frame in between, so an empty log shows
        // that input is cut at once and not at the end of the fade.
        EXPECT_EQ(events.empty(), !notDisable);
        EXPECT_EQ(group->interactable(), notDisable);
        // Half a second covers the whole fade; a refusing item keeps its full alpha of 1.
        harness->StepSeconds(0.5);
        EXPECT_FLOAT_EQ(group->alpha(), notDisable ? 1.0f : 0.0f);
        if (!notDisable) {
            // One call undoes the lock: the group takes input again and the drag bar is lifted.
            item->SetCanDrag();
            EXPECT_TRUE(group->interactable());
            EXPECT_TRUE(group->blocksRaycasts());
            EXPECT_FALSE(item->IsDontCanDrag());
        }
    }
}

TEST_F(DragItemsTest, LeanDragItemKeepsOrDropsTheGrabOffsetAndSnapsBackAtOnce) {
    for (bool pivotFree : {false, true}) {
        SCOPED_TRACE(pivotFree);
        TearDown();
        SetUp();
        engine::Node* n = NewItem();
        auto* item = n->AddComponent<UIDragAndDrop>();
        // When true, the distance between finger and pivot at the press is kept through the drag;
        // when false, the pivot jumps to the finger.
        item->IsPivotFree = pivotFree;
        std::vector<std::string> order;
        Vector2 lastDrag{0, 0}, seenAtDrop{0, 0};
        item->OnPickup.Add([&] { order.push_back("pickup"); });
        item->OnDragging.Add([&](Vector2 p) {
            // Reading back() needs a non-empty list, so this relies on the pickup callback having
            // run before the first drag.
            if (order.back() != "drag") order.push_back("drag");
            lastDrag = p;
        });
        item->OnDrop.Add([&] {
            order.push_back("drop");
            seenAtDrop = World(n);
        });
        harness->Step();
        // Grabbed 50 px right of and 20 px below its pivot.
        Vector2 grab{kStart.x + 50, kStart.y - 20};
        Vector2 to{700, 1000};
        DragTo(grab, to);
        // The grab point is (590, 640), which is (50, -20) from the pivot. Keeping that offset
        // puts the pivot at (650, 1020) when the finger is at (700, 1000); dropping it puts the
        // pivot at (700, 1000).
        Vector2 expected = pivotFree ? Vector2{to.x - 50, to.y + 20} : to;
        EXPECT_FLOAT_EQ(lastDrag.x, expected.x);
        EXPECT_FLOAT_EQ(lastDrag.y, expected.y);
        EXPECT_FLOAT_EQ(World(n).x, expected.x);
        harness->Release(to);
        EXPECT_EQ(order, (std::vector<std::string>{"pickup", "drag", "drop"}));
        // The drop callback still sees the item where it was carried; the jump back comes after
        // it, within the same release.
        EXPECT_FLOAT_EQ(seenAtDrop.x, expected.x);
        EXPECT_FLOAT_EQ(World(n).x, kStart.x);  // back in the same frame, no glide
        EXPECT_FLOAT_EQ(World(n).y, kStart.y);
        EXPECT_TRUE(n->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    }
}

// A step may hide the item while the finger still holds it (its work is done); the release then
// reaches nobody. Shown again later, the item is back at its start and takes the finger.
TEST_F(DragItemsTest, LeanDragItemHiddenWhileHeldCanBeTakenAgainWhenShown) {
    engine::Node* n = NewItem();
    auto* item = n->AddComponent<UIDragAndDrop>();
    // The first drag accounts for one pickup, so a total of two proves that the later press was
    // taken as well.
    int pickups = 0;
    item->OnPickup.Add([&] { ++pickups; });
    harness->Step();
    DragTo(kStart, kFar);
    // Hidden before the release, so the item has to restore its position and raycast blocking
    // without a drop to trigger it.
    n->SetActive(false);
    harness->Release(kFar);
    n->SetActive(true);
    harness->Step();
    // Blocking was turned off by the pickup. If it stayed off, the press below would pass through
    // the item.
    EXPECT_TRUE(n->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    EXPECT_FLOAT_EQ(World(n).x, kStart.x);
    EXPECT_FLOAT_EQ(World(n).y, kStart.y);
    harness->Press(kStart);
    EXPECT_EQ(pickups, 2) << "the finger takes it again";
    harness->Release(kStart);
}

TEST_F(DragItemsTest, HoldButtonReportsDownAndUpFromTheFingerAndFromCode) {
    engine::Node* n = NewItem();
    auto* hold = n->AddComponent<UIHold>();
    std::vector<std::string> order;
    hold->PointerDown.Add([&] { order.push_back("down"); });
    hold->PointerUp.Add([&] { order.push_back("up"); });
    harness->Step();
    // The simulated hold gives one down and one up. The call from code then adds an up with no
    // down before it, so the ups are not paired with or limited by the downs.
    harness->Hold(kStart, 0.5);
    engine::PointerEventData empty;
    hold->OnPointerUp(empty);
    EXPECT_EQ(order, (std::vector<std::string>{"down", "up", "up"}));
}

}  // namespace
