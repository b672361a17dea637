/*
 * Plays scripted pointer sequences against a drag-and-drop tool and checks how often it was picked
 * up and dropped and where it ends. Rows of a table hold lists of small operations; the table test
 * builds a new tool per row, turns the operations into queued pointer events or controller calls,
 * and runs one frame after each. The tool follows the finger that picked it up, and its rest point
 * is taken when the controller is switched on. A separate test checks the order at release: the
 * tool is back at rest before Dropped subscribers run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragDropController.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::InputQueue;
using engine::Vector2;
using engine::Vector3;

namespace {

// One scripted input or controller call, followed by one frame.
struct Op {
    enum Kind { Down, Move, Up, Off, On, Back } kind;
    int pointer = 0;
    Vector2 pos{0, 0};
};

struct Case {
    const char* what;
    bool backToDefault;
    std::vector<Op> ops;
    int picked, dropped;
    Vector2 finalPos;
};

class DragDropControllerTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        engine::Input::SetMultiTouchEnabled(true);
    }
};

// The tool is 100 x 100, centred on its pivot, resting at (200, 200).
const Vector2 kRest{200, 200};

// The tool covers 150 to 250 on both axes at rest, so the second finger at (220, 200) does land on
// it and is refused because finger 0 holds the tool. In the row that switches off and on, the
// press at (510, 510) hits the tool standing at (500, 500), and its release returns it there and
// not to (200, 200). The hold that was switched off counts as a pickup without a drop, hence 2 and
// 1.
TEST_F(DragDropControllerTest, PointerSequences) {
    const Case cases[] = {
        {"press, drag, release: back to rest",
         true,
         {{Op::Down, 0, {210, 190}}, {Op::Move, 0, {400, 500}}, {Op::Up, 0, {400, 500}}},
         1,
         1,
         kRest},
        {"press jumps the pivot under the finger", true, {{Op::Down, 0, {230, 170}}}, 1, 0, {230, 170}},
        {"drag follows the holding finger",
         true,
         {{Op::Down, 0, {200, 200}}, {Op::Move, 0, {300, 320}}, {Op::Move, 0, {600, 700}}},
         1,
         0,
         {600, 700}},
        {"release without going back",
         false,
         {{Op::Down, 0, {200, 200}}, {Op::Move, 0, {450, 600}}, {Op::Up, 0, {450, 600}}},
         1,
         1,
         {450, 600}},
        {"a second finger neither picks up nor moves nor drops",
         true,
         {{Op::Down, 0, {200, 200}},
          {Op::Down, 1, {220, 200}},
          {Op::Move, 1, {700, 900}},
          {Op::Up, 1, {700, 900}}},
         1,
         0,
         {200, 200}},
        {"lifting the first finger drops even after a second one touched",
         true,
         {{Op::Down, 0, {200, 200}},
          {Op::Down, 1, {220, 200}},
          {Op::Up, 0, {200, 200}},
          {Op::Up, 1, {220, 200}}},
         1,
         1,
         kRest},
        {"switched off while held: stays put, no drop, the release is ignored",
         true,
         {{Op::Down, 0, {200, 200}},
          {Op::Move, 0, {500, 500}},
          {Op::Off},
          {Op::Move, 0, {800, 800}},
          {Op::Up, 0, {800, 800}}},
         1,
         0,
         {500, 500}},
        {"presses while off are ignored",
         true,
         {{Op::Off}, {Op::Down, 0, {220, 220}}, {Op::Move, 0, {500, 500}}, {Op::Up, 0, {500, 500}}},
         0,
         0,
         kRest},
        {"switched on again, the rest point is where the tool stands",
         true,
         {{Op::Down, 0, {200, 200}},
          {Op::Move, 0, {500, 500}},
          {Op::Off},
          {Op::Up, 0, {500, 500}},
          {Op::On},
          {Op::Down, 0, {510, 510}},
          {Op::Move, 0, {800, 800}},
          {Op::Up, 0, {800, 800}}},
         2,
         1,
         {500, 500}},
        {"back to the rest point on request",
         false,
         {{Op::Down, 0, {200, 200}}, {Op::Move, 0, {500, 500}}, {Op::Up, 0, {500, 500}}, {Op::Back}},
         1,
         1,
         kRest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once for this test; running it again per row sets the scene
        // up anew, and the tool, counters and subscriptions below are new as well.
        SetUp();
        auto* tool = MakeRect("Tool", kRest, {100, 100}, {0.5f, 0.5f});
        tool->AddComponent<engine::Image>();
        auto* drag = tool->AddComponent<DragDropController>();
        int picked = 0, dropped = 0;
        drag->PickedUp.Add([&] { ++picked; });
        drag->Dropped.Add([&] { ++dropped; });
        ASSERT_TRUE(coretest::SetField(*drag, "_isBackToDefaultPos", c.backToDefault));
        drag->SetActive(true);
        Step();
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Op::Down:
                    InputQueue::PointerDown(op.pointer, op.pos);
                    break;
                case Op::Move:
                    InputQueue::PointerMove(op.pointer, op.pos);
                    break;
                case Op::Up:
                    InputQueue::PointerUp(op.pointer, op.pos);
                    break;
                case Op::Off:
                    drag->SetActive(false);
                    break;
                case Op::On:
                    drag->SetActive(true);
                    break;
                case Op::Back:
                    drag->BackToDefaultPosition();
                    break;
            }
            // One frame per operation, so a press and the move after it are handled in separate
            // frames and in the listed order.
            Step();
        }
        EXPECT_EQ(picked, c.picked);
        EXPECT_EQ(dropped, c.dropped);
        Vector3 p = tool->Transform().position();
        EXPECT_FLOAT_EQ(p.x, c.finalPos.x);
        EXPECT_FLOAT_EQ(p.y, c.finalPos.y);
    }
}

TEST_F(DragDropControllerTest, DroppedSubscribersSeeTheToolAlreadyAtRest) {
    auto* tool = MakeRect("Tool", kRest, {100, 100}, {0.5f, 0.5f});
    tool->AddComponent<engine::Image>();
    auto* drag = tool->AddComponent<DragDropController>();
    drag->SetActive(true);
    // A position off the tool's path, so the checks below fail if Dropped is not raised.
    Vector3 seen{-1, -1, -1};
    // Reads the position at the moment of the event: a controller that raised Dropped first and
    // moved the tool afterwards would leave (700, 700) here.
    drag->Dropped.Add([&] { seen = tool->Transform().position(); });
    Step();
    InputQueue::PointerDown(0, {200, 200});
    Step();
    InputQueue::PointerMove(0, {700, 700});
    Step();
    InputQueue::PointerUp(0, {700, 700});
    Step();
    EXPECT_FLOAT_EQ(seen.x, kRest.x);
    EXPECT_FLOAT_EQ(seen.y, kRest.y);
    EXPECT_FALSE(drag->IsHeld());
}

}  // namespace
