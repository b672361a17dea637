// The drag-interface tool through the real event system: press order, scale bookkeeping, frozen
// holds, returns home, the collider goal test, the UI-layer hover rule and the movement box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragByEventTrigger.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/drag/LimitMovementArea.h"
#include "game/core/drag/LimitObjectHolder.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::InputQueue;
using engine::Vector2;
using engine::Vector3;
using RyxDrag::DragByInterface;

namespace {

// Puts one draggable tool on a canvas and drives it with queued pointer events. SetUp hooks the
// begin, drag and end events to the calls log, from which tests read both order and counts. The
// helpers queue one event and run one frame, so one call equals one pass of the hold loop; the
// exact counts in the tests depend on that.
class DragByInterfaceTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        engine::Input::SetMultiTouchEnabled(true);
        toolNode = MakeRect("Tool", kHome, {100, 100}, {0.5f, 0.5f});
        toolNode->AddComponent<engine::Image>();
        tool = toolNode->AddComponent<DragByInterface>();
        tool->SetActiveDrag(true);
        tool->SetInitPosition();
        tool->onBeginDrag.AddListener([this] { calls.push_back("begin"); });
        tool->onDrag.AddListener([this] { calls.push_back("drag"); });
        tool->onEndDrag.AddListener([this] { calls.push_back("end"); });
        Step();
    }
    void Down(Vector2 p, int id = 0) { InputQueue::PointerDown(id, p), Step(); }
    void MoveTo(Vector2 p, int id = 0) { InputQueue::PointerMove(id, p), Step(); }
    void Up(Vector2 p, int id = 0) { InputQueue::PointerUp(id, p), Step(); }
    Vector3 Pos() const { return toolNode->Transform().position(); }
    float ScaleX() const { return toolNode->Transform().localScale().x; }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }

    // The tool is 100 x 100 around its pivot, so at home it covers 150 to 250 on both axes, and a
    // press must fall in there to hit it.
    static constexpr Vector2 kHome{200, 200};
    engine::Node* toolNode = nullptr;
    DragByInterface* tool = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DragByInterfaceTest, PressRaisesDragBeforeBeginAndReleaseRestoresTheScaleOnce) {
    Down({210, 190});
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "drag");
    EXPECT_EQ(calls[1], "begin");
    EXPECT_FLOAT_EQ(ScaleX(), 1.1f);
    EXPECT_TRUE(tool->IsDragging());

    MoveTo({400, 500});
    EXPECT_EQ(Pos().x, 400);
    EXPECT_EQ(Pos().y, 500);
    EXPECT_EQ(Pos().z, 0);

    Up({400, 500});
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_FALSE(tool->IsDragging());
    EXPECT_EQ(Count("end"), 1);
    const int drags = Count("drag");
    Step(3);
    EXPECT_EQ(Count("drag"), drags) << "the hold loop ended with the release";
}

// The press grows the tool to 1.1, and one shrink is owed for it. Whichever of RemoveAllEvent and
// the release comes first pays it, and the later one must leave the scale at 1. The rows share one
// tool, so a scale error left by one would also show in the next.
TEST_F(DragByInterfaceTest, ScaleIsOwedOnceAcrossRemoveAllEventAndALaterRelease) {
    struct Case {
        const char* what;
        bool removeAllBeforeRelease;
        bool releaseTwice;
    };
    const Case cases[] = {
        {"release only", false, false},
        {"RemoveAllEvent during the hold, then the release", true, false},
        {"RemoveAllEvent, release, release again", true, true},
        {"two releases", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Down(kHome);
        ASSERT_FLOAT_EQ(ScaleX(), 1.1f);
        if (c.removeAllBeforeRelease) {
            tool->RemoveAllEvent();
            EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
            EXPECT_FALSE(tool->IsDragging());
        }
        Up(kHome);
        // The pointer is already up, so the second release is made by calling the handler
        // directly. The event data is a temporary that lives until the call returns.
        if (c.releaseTwice) tool->OnPointerUp(*std::make_shared<engine::PointerEventData>());
        EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
        Step(2);
        EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    }
}

TEST_F(DragByInterfaceTest, RemoveAllEventDropsRuntimeListenersOnly) {
    int done = 0;
    // SetUp gave the begin, drag and end events one listener apiece, so a count of 0 shows
    // removal. The done callback sits on onDone, which RemoveAllEvent leaves alone; code that
    // relies on RemoveAllEvent must still expect done callbacks.
    tool->SetCallbackDone([&] { ++done; });
    tool->RemoveAllEvent();
    EXPECT_EQ(tool->onBeginDrag.RuntimeCount(), 0u);
    EXPECT_EQ(tool->onDrag.RuntimeCount(), 0u);
    EXPECT_EQ(tool->onEndDrag.RuntimeCount(), 0u);
    EXPECT_EQ(tool->onDone.RuntimeCount(), 1u);
}

// Switching drag off in mid-hold pauses the hold instead of ending it: the tool keeps its place,
// its scale and its dragging state. The loop goes on running, which is why the tool can move again
// without a new press once drag is back on.
TEST_F(DragByInterfaceTest, CanDragOffWhileHeldFreezesTheToolAndIgnoresTheRelease) {
    Down(kHome);
    MoveTo({300, 300});
    tool->SetActiveDrag(false);
    EXPECT_FALSE(toolNode->GetComponent<engine::Image>()->raycastTarget());
    const int drags = Count("drag");
    MoveTo({600, 700});
    EXPECT_EQ(Pos().x, 300) << "frozen where it was";
    EXPECT_EQ(Count("drag"), drags) << "the loop runs without raising drag";
    Up({600, 700});
    EXPECT_FLOAT_EQ(ScaleX(), 1.1f) << "the release was ignored: still scaled up";
    EXPECT_TRUE(tool->IsDragging());
    EXPECT_EQ(Count("end"), 0);

    // Switched on again while the loop still runs: the tool jumps to the lifted pointer's last
    // position on the next pass.
    tool->SetActiveDrag(true);
    Step();
    EXPECT_EQ(Pos().x, 600);
    EXPECT_EQ(Pos().y, 700);
}

TEST_F(DragByInterfaceTest, ASecondPressReplacesAFrozenHoldLoop) {
    Down(kHome, 0);
    MoveTo({300, 300}, 0);
    tool->SetActiveDrag(false);
    Up({300, 300}, 0);  // ignored: the loop runs on for the lifted finger
    tool->SetActiveDrag(true);
    Step();
    ASSERT_EQ(Pos().x, 300);

    // The new press rebinds the hold: one loop, following the new finger only.
    const Vector2 press{310, 300};
    Down(press, 0);
    // Cleared after the press, so the counts below cover just the frames that follow: one for the
    // move and one for the extra step. With two loops alive the first count would be 2.
    calls.clear();
    MoveTo({800, 900}, 0);
    EXPECT_EQ(Pos().x, 800);
    EXPECT_EQ(Pos().y, 900);
    EXPECT_EQ(Count("drag"), 1) << "one pass per frame: the stale loop is gone";
    Step();
    EXPECT_EQ(Count("drag"), 2);
    EXPECT_EQ(Pos().x, 800);
}

// A press arms one return home, and the first ResetPosition uses it up. Later calls for the same
// press neither move the tool nor run their callback, so code must not wait on that callback
// without a press in between.
TEST_F(DragByInterfaceTest, ResetPositionActsOncePerPress) {
    Down(kHome);
    MoveTo({500, 600});
    Up({500, 600});
    int first = 0, second = 0;
    tool->ResetPosition(true, [&] { ++first; });
    tool->ResetPosition(true, [&] { ++second; });
    EXPECT_FALSE(tool->CanDrag());
    Advance(0.25);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the second return of the same press does nothing";
    EXPECT_NEAR(Pos().x, kHome.x, 1e-3);
    EXPECT_NEAR(Pos().y, kHome.y, 1e-3);
    EXPECT_TRUE(tool->CanDrag());

    tool->ResetPosition(true, [&] { ++second; });
    Advance(0.25);
    EXPECT_EQ(second, 0) << "still the same press";

    Down(kHome);
    Up(kHome);
    tool->ResetPosition(true, [&] { ++second; });
    Advance(0.25);
    EXPECT_EQ(second, 1) << "a new press re-arms the return";
}

// The three forms switch drag off during the return and differ in what they leave behind. The one
// with a leading duration puts back the value from before the call, while those with a leading
// bool set that bool: from off, ResetPosition(true, cb) ends with drag on.
TEST_F(DragByInterfaceTest, ResetPositionRestoresOrSetsCanDrag) {
    struct Case {
        const char* what;
        bool canDragBefore;
        int form;  // 0: (duration 0, cb) restores; 1: (false, 0, cb) sets false; 2: (true, cb) sets true
        bool canDragAfter;
    };
    const Case cases[] = {
        {"duration form restores true", true, 0, true},
        {"duration form restores false", false, 0, false},
        {"isActiveDrag false", true, 1, false},
        {"isActiveDrag true from off", false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier row may have left drag off, and the press below must be accepted because it
        // is what arms the return for this row.
        tool->SetActiveDrag(true);
        Down(kHome);
        MoveTo({700, 800});
        Up({700, 800});
        tool->SetActiveDrag(c.canDragBefore);
        bool called = false;
        if (c.form == 0) tool->ResetPosition(0.0f, [&] { called = true; });
        if (c.form == 1) tool->ResetPosition(false, 0.0f, [&] { called = true; });
        if (c.form == 2) tool->ResetPosition(true, [&] { called = true; });
        EXPECT_FALSE(tool->CanDrag()) << "off during the return";
        if (c.form == 2)
            Advance(0.25);
        else
            Step();  // duration 0 lands at the next tween update
        EXPECT_TRUE(called);
        EXPECT_EQ(Pos().x, kHome.x);
        EXPECT_EQ(Pos().y, kHome.y);
        EXPECT_EQ(tool->CanDrag(), c.canDragAfter);
    }
}

TEST_F(DragByInterfaceTest, PressAndReleaseAreIgnoredWhileDraggingIsOff) {
    tool->SetActiveDrag(false);
    Down(kHome);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    Up(kHome);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DragByInterfaceTest, GrabOffsetIsKeptOnlyWithOffsetWithMouse) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        // The release leaves the tool where it was dropped, so the second round has to put it back
        // by hand before it can be pressed.
        toolNode->Transform().SetPosition(Vector3(kHome.x, kHome.y, 0));
        ASSERT_TRUE(coretest::SetField(*tool, "isOffsetWithMouse", keep));
        // The press is (30, -20) away from the tool's centre. With the offset kept, a finger at
        // (530, 480) puts the tool at (530 - 30, 480 + 20) = (500, 500); without it, the centre
        // goes to the finger.
        Down({230, 180});
        MoveTo({530, 480});
        EXPECT_EQ(Pos().x, keep ? 500 : 530);
        EXPECT_EQ(Pos().y, keep ? 500 : 480);
        Up({530, 480});
    }
}

// Runs the goal test through the tool's contact filter: trigger use, layer mask and depth range
// decide together whether a contact counts. onDone reports the contact on each pass and not just
// once, so a listener that must act once needs its own guard.
TEST_F(DragByInterfaceTest, OnDoneIsRaisedEveryPassWhileAContactPassesTheFilter) {
    engine::LayerMask::SetLayerName(8, "Target");
    auto* own = toolNode->AddComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(coretest::SetField(*tool, "detectCollider2D", own));
    engine::Node* target = MakeRect("Target", {500, 500}, {100, 100}, {0.5f, 0.5f});
    target->SetLayer("Target");
    target->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    // Depth is the z position. At 5 the target lies inside the range 0 to 10 and outside -10 to 1,
    // the two ranges in the table.
    target->Transform().SetPosition(Vector3(500, 500, 5));  // its depth
    engine::Node* other = MakeRect("Other", {900, 500}, {100, 100}, {0.5f, 0.5f});
    other->AddComponent<engine::BoxCollider2D>();  // on the Default layer

    struct Case {
        const char* what;
        bool useTriggers;
        int mask;
        Vector2 at;
        bool expectDone;
        bool useDepth = false;
        float minDepth = 0, maxDepth = 0;
    };
    const int targetMask = engine::LayerMask::GetMask({"Target"});
    const Case cases[] = {
        {"trigger on the masked layer", true, targetMask, {500, 500}, true},
        {"triggers not accepted", false, targetMask, {500, 500}, false},
        {"collider outside the mask", true, targetMask, {900, 500}, false},
        {"mask switched to Default", true, engine::LayerMask::GetMask({"Default"}), {900, 500}, true},
        {"nothing under the tool", true, targetMask, {200, 900}, false},
        {"depth inside the range", true, targetMask, {500, 500}, true, true, 0, 10},
        {"depth outside the range", true, targetMask, {500, 500}, false, true, -10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tool->ContactFilter().useTriggers = c.useTriggers;
        tool->ChangeContactFilterLayer(c.mask);
        // The filter belongs to the tool and keeps its settings between rows, so a depth range has
        // to be cleared for rows that don't use one.
        if (c.useDepth)
            tool->ContactFilter().SetDepth(c.minDepth, c.maxDepth);
        else
            tool->ContactFilter().ClearDepth();
        EXPECT_TRUE(tool->ContactFilter().useLayerMask);
        int done = 0;
        engine::EventToken t = tool->onDone.AddListener([&] { ++done; });
        toolNode->Transform().SetPosition(Vector3(200, 900, 0));
        Down({200, 900});
        // Zeroed after the press, so the count covers the move's frame plus three more: 1 + 3 = 4
        // passes.
        done = 0;
        MoveTo(c.at);
        Step(3);
        EXPECT_EQ(done, c.expectDone ? 4 : 0) << "one raise per pass of the hold loop, no latch";
        EXPECT_EQ(tool->Results().empty(), !c.expectDone);
        Up(c.at);
        Step();
        const int after = done;
        Step(2);
        EXPECT_EQ(done, after) << "no test once the hold ended";
        // The listener captures done, a local of this round, by reference; left registered, it
        // would write to a dead variable in the next round.
        tool->onDone.RemoveListener(t);
    }
}

// With canHoverUI off, carrying the tool over an object on the UI layer ends the hold before the
// finger lifts. With it on, the hold lasts until the release. In both cases the scale must end at
// 1, so an early end and the later release must not both shrink it.
TEST_F(DragByInterfaceTest, OverAUiObjectWithoutHoverTheHoldEndsLikeARelease) {
    engine::Node* button = MakeRect("Button", {700, 700}, {200, 200}, {0.5f, 0.5f});
    button->SetLayer("UI");
    button->AddComponent<engine::Image>();
    toolNode->SetAsLastSibling();
    for (bool canHover : {true, false}) {
        SCOPED_TRACE(canHover);
        calls.clear();
        toolNode->Transform().SetPosition(Vector3(kHome.x, kHome.y, 0));
        ASSERT_TRUE(coretest::SetField(*tool, "canHoverUI", canHover));
        Down(kHome);
        MoveTo({700, 700});
        Step();
        EXPECT_EQ(Count("end"), canHover ? 0 : 1);
        EXPECT_EQ(tool->IsDragging(), canHover);
        Up({700, 700});
        EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    }
}

TEST_F(DragByInterfaceTest, LimitMovementAreaKeepsTheToolOnTheBoxEdge) {
    engine::Node* lo = MakeRect("Min", {100, 100}, {0, 0});
    engine::Node* hi = MakeRect("Max", {600, 800}, {0, 0});
    auto* holder = canvasNode->AddComponent<RyxLimit::LimitObjectHolder>();
    ASSERT_TRUE(coretest::SetField(*holder, "_tfMax", &hi->Transform()));
    ASSERT_TRUE(coretest::SetField(*holder, "_tfMin", &lo->Transform()));
    auto* limit = toolNode->AddComponent<RyxLimit::LimitMovementArea>();
    ASSERT_TRUE(coretest::SetField(*limit, "_limitObjectHolder", holder));
    Step();

    // The axes are clamped independently to the box from (100, 100) to (600, 800): a finger at
    // (20, 1500) gives (100, 800). The limit builds up no lag: after the tool stops at x 600 for a
    // finger at 900, a finger at 300 puts it at 300 again.
    const struct {
        Vector2 finger;
        Vector2 expected;
    } cases[] = {{{300, 400}, {300, 400}},
                 {{900, 400}, {600, 400}},
                 {{300, 50}, {300, 100}},
                 {{1000, 1500}, {600, 800}},
                 {{20, 1500}, {100, 800}}};
    Down(kHome);
    for (const auto& c : cases) {
        MoveTo(c.finger);
        EXPECT_EQ(Pos().x, c.expected.x) << c.finger.x << "," << c.finger.y;
        EXPECT_EQ(Pos().y, c.expected.y) << c.finger.x << "," << c.finger.y;
    }
    Up({20, 1500});
}

TEST_F(DragByInterfaceTest, EventTriggerTwinFollowsThePointerAndTracesAtDebugLevel) {
    engine::Node* twinNode = MakeRect("Twin", {800, 300}, {100, 100}, {0.5f, 0.5f});
    twinNode->AddComponent<engine::Image>();
    auto* trigger = twinNode->AddComponent<engine::EventTrigger>();
    auto* twin = twinNode->AddComponent<RyxDrag::DragByEventTrigger>();
    // The trigger must be assigned before the Step below, because Start adds its entries to it.
    ASSERT_TRUE(coretest::SetField(*twin, "eventTrigger", trigger));
    twin->SetActiveDrag(true);
    Step();  // Start adds the trigger's pointer-down and pointer-up entries
    EXPECT_EQ(trigger->entries().size(), 2u);

    engine::LogCapture logs;
    std::vector<std::string> order;
    twin->onBeginDrag.AddListener([&] { order.push_back("begin"); });
    twin->onDrag.AddListener([&] { order.push_back("drag"); });
    twin->onEndDrag.AddListener([&] { order.push_back("end"); });
    Down({800, 300});
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "drag");
    EXPECT_EQ(order[1], "begin");
    EXPECT_FLOAT_EQ(twinNode->Transform().localScale().x, 1.1f);
    // Ten moves, one frame apiece, ending at x = 820 + 10 * 9 = 910. They also give the twin
    // enough passes for the ten or more debug lines expected below.
    for (int i = 0; i < 10; ++i) MoveTo({820.0f + 10 * i, 320});
    EXPECT_EQ(twinNode->Transform().position().x, 910);
    Up({910, 320});
    EXPECT_EQ(order.back(), "end");
    EXPECT_FLOAT_EQ(twinNode->Transform().localScale().x, 1.0f);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
    EXPECT_GE(logs.Count(engine::LogLevel::Debug), 10u);

    twin->RemoveEvent(engine::EventTriggerType::PointerDown, "OnPointerDown");
    EXPECT_EQ(trigger->entries().size(), 1u);
    twin->RemoveAllEvent();
    EXPECT_TRUE(trigger->entries().empty());
}

}  // namespace
