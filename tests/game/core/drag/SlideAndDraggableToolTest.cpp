/*
 * Drives the slide animations of ItemHelper and the draggable tool that uses them, moving the
 * scene's clock by hand to look just before and just after a slide ends. Slides run as tweens
 * under one shared id, and their completion callback is what lets a tool go on. Appear shows the
 * node and slides it in with dragging off; arrival turns dragging on and records the rest point.
 * Disappear shuts the tool off, slides it out and then hides the node. A kill of the shared id
 * breaks this chain, because completion is not called.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/drag/ItemHelper.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::InputQueue;
using engine::Vector2;

namespace {

class SlideTest : public coretest::CoreScene {
protected:
    Vector2 Pos(engine::Node* n) { return n->Transform().anchoredPosition(); }
};

// The start is the rest point minus the direction times the distance: travelling left by 500
// towards x = 300 begins at 300 + 500 = 800.
TEST_F(SlideTest, MoveInStartsOppositeTheTravelDirectionInTheSameFrame) {
    struct Case {
        MoveDirection d;
        Vector2 start;
    };
    const Case cases[] = {{MoveDirection::Left, {800, 300}},
                          {MoveDirection::Right, {-200, 300}},
                          {MoveDirection::Up, {300, -200}},
                          {MoveDirection::Down, {300, 800}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.d));
        // Builds the scene anew for each direction, so no item or tween of an earlier row takes
        // part.
        SetUp();
        auto* item = MakeRect("Item", {300, 300}, {50, 50});
        int done = 0;
        ItemHelper::PlayMoveInAnimation(&item->Transform(), c.d, 500, 0.5f, [&] { ++done; });
        // Read before any time passes: the call itself must move the item, or it would be seen at
        // its rest point for a frame.
        EXPECT_EQ(Pos(item), c.start);
        Advance(0.25);
        EXPECT_NE(Pos(item), c.start);
        EXPECT_EQ(done, 0);
        // Two quarters make up exactly the 0.5 s duration, so the item is on its end point and
        // completion has run once.
        Advance(0.25);
        EXPECT_EQ(Pos(item), (Vector2{300, 300}));
        EXPECT_EQ(done, 1);
    }
}

TEST_F(SlideTest, MoveOutUsesInBackAndEndsOffsetAlongTheDirection) {
    auto* item = MakeRect("Item", {300, 300}, {50, 50});
    int done = 0;
    ItemHelper::PlayMoveOutAnimation(&item->Transform(), MoveDirection::Right, 800, 0.5f, [&] { ++done; });
    EXPECT_EQ(Pos(item), (Vector2{300, 300}));
    Advance(0.1);
    EXPECT_LT(Pos(item).x, 300);  // InBack first pulls back against the travel direction
    Advance(0.4);
    // The end is 300 + 800 = 1100; the early pull to the left does not shorten the travel.
    EXPECT_FLOAT_EQ(Pos(item).x, 1100);
    EXPECT_EQ(done, 1);
}

TEST_F(SlideTest, SlidesCarryGameplayAndAKillSkipsTheirCompletion) {
    auto* a = MakeRect("A", {300, 300}, {50, 50});
    auto* b = MakeRect("B", {300, 300}, {50, 50});
    int done = 0;
    ItemHelper::PlayMoveInAnimation(&a->Transform(), MoveDirection::Left, 500, 0.5f, [&] { ++done; });
    ItemHelper::PlayMoveOutAnimation(&b->Transform(), MoveDirection::Left, 500, 0.5f, [&] { ++done; });
    EXPECT_TRUE(engine::Tween::IsTweening(ItemHelper::kTweenId));
    Advance(0.2);
    Vector2 midA = Pos(a), midB = Pos(b);
    // The count of 2 shows that slides in and out share the id, so one call stops both.
    EXPECT_EQ(engine::Tween::Kill("GAMEPLAY"), 2);
    // Runs well past the 0.5 s duration: a slide that was merely paused or still alive would move
    // or complete by now.
    Advance(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Pos(a), midA);
    EXPECT_EQ(Pos(b), midB);
}

// Such a direction has a zero vector, so start and end are the same point. The slide still takes
// its full time, which lets code waiting for the completion go on.
TEST_F(SlideTest, ADirectionOutsideTheEnumerationStandsStillButStillCompletes) {
    auto* item = MakeRect("Item", {300, 300}, {50, 50});
    int done = 0;
    ItemHelper::PlayMoveInAnimation(&item->Transform(), static_cast<MoveDirection>(9), 500, 0.5f,
                                    [&] { ++done; });
    EXPECT_EQ(Pos(item), (Vector2{300, 300}));
    Advance(0.45);
    EXPECT_EQ(done, 0);
    Advance(0.05);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Pos(item), (Vector2{300, 300}));
}

// A tool that counts what reaches its hooks.
class CountingTool : public DraggableTool {
public:
    int appeared = 0, picked = 0, dropped = 0;
    void OnAppearComplete() override {
        // The base version runs first, so its own work on arrival is kept and the counter only
        // adds to it.
        DraggableTool::OnAppearComplete();
        ++appeared;
    }
    void OnPickedUp() override { ++picked; }
    void OnDropped() override { ++dropped; }
};

class DraggableToolTest : public coretest::CoreScene {
protected:
    // The node is hidden once its components are in place, so a test starts with an unseen tool
    // and Appear has to show it.
    void SetUp() override {
        CoreScene::SetUp();
        toolNode = MakeRect("Tool", {300, 400}, {100, 100}, {0.5f, 0.5f});
        toolNode->AddComponent<engine::Image>();
        drag = toolNode->AddComponent<DragDropController>();
        tool = toolNode->AddComponent<CountingTool>();
        toolNode->SetActive(false);
    }
    engine::Node* toolNode = nullptr;
    DragDropController* drag = nullptr;
    CountingTool* tool = nullptr;
};

TEST_F(DraggableToolTest, AppearSlidesInThenRecordsTheRestPoint) {
    tool->Appear();
    EXPECT_TRUE(toolNode->ActiveSelf());
    EXPECT_FALSE(drag->IsEnable());
    // The tool travels left by 500, so it starts at 300 + 500 = 800 at its own height.
    EXPECT_EQ(toolNode->Transform().anchoredPosition(), (Vector2{800, 400}));  // enters from the right
    Advance(0.45);
    EXPECT_EQ(tool->appeared, 0);
    Advance(0.05);
    EXPECT_EQ(tool->appeared, 1);
    EXPECT_TRUE(drag->IsEnable());
    // The recorded point is where the slide ended, not the place at the right where it began.
    EXPECT_FLOAT_EQ(drag->DefaultPosition().x, 300);
    EXPECT_FLOAT_EQ(drag->DefaultPosition().y, 400);
}

TEST_F(DraggableToolTest, AppearAwayFromRestMakesThatPointTheNewRest) {
    tool->Appear();
    Advance(0.5);
    // Appear takes the place where the tool stands when called as the end of its slide, so moving
    // the node beforehand moves its rest point.
    toolNode->Transform().SetAnchoredPosition({500, 900});
    tool->Appear();
    Advance(0.5);
    EXPECT_EQ(toolNode->Transform().anchoredPosition(), (Vector2{500, 900}));
    EXPECT_FLOAT_EQ(drag->DefaultPosition().x, 500);
    EXPECT_FLOAT_EQ(drag->DefaultPosition().y, 900);
}

TEST_F(DraggableToolTest, PickUpAndDropReachTheOverridesUntilDisappear) {
    tool->Appear();
    Advance(0.5);
    // Down and up get a frame each, so that the pickup is handled before the drop.
    InputQueue::PointerDown(0, {300, 400});
    Step();
    InputQueue::PointerUp(0, {300, 400});
    Step();
    EXPECT_EQ(tool->picked, 1);
    EXPECT_EQ(tool->dropped, 1);

    // Both the tool and its controller go off at once, while the node stays active until the slide
    // of 0.5 s is over.
    tool->Disappear();
    EXPECT_FALSE(tool->IsEnabled());
    EXPECT_FALSE(drag->IsEnable());
    Advance(0.45);
    EXPECT_TRUE(toolNode->ActiveSelf());
    Advance(0.05);
    EXPECT_FALSE(toolNode->ActiveSelf());
    // Disappear leaves to the left by 800, which puts the tool at x = -500.
    EXPECT_FLOAT_EQ(toolNode->Transform().anchoredPosition().x, 300 - 800);

    // Shown again by hand with its controller on: the tool component stays off, so its hooks
    // hear nothing.
    toolNode->Transform().SetAnchoredPosition({300, 400});
    toolNode->SetActive(true);
    drag->SetActive(true);
    InputQueue::PointerDown(0, {300, 400});
    Step();
    InputQueue::PointerUp(0, {300, 400});
    Step();
    EXPECT_EQ(tool->picked, 1);
    EXPECT_EQ(tool->dropped, 1);
}

TEST_F(DraggableToolTest, LeavingTheLevelMidSlideNeverCompletesTheAppear) {
    tool->Appear();
    Advance(0.2);
    // Stopped 0.2 s into the slide. Since arrival is what turns the controller on, the tool stays
    // undraggable afterwards.
    engine::Tween::Kill("GAMEPLAY");
    Advance(1);
    EXPECT_EQ(tool->appeared, 0);
    EXPECT_FALSE(drag->IsEnable());
}

}  // namespace
