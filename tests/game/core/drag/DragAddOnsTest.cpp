// The drag add-ons beside a stand-in drag item: sound windows and progress reports of the
// scratchable tools, their completion by card mode, the held-item animation, and the drag and
// touch triggers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/core/drag/DragItemCallbacks.h"
#include "game/core/drag/DragToSetAnimation.h"
#include "game/core/drag/DragWithInteractable.h"
#include "game/core/drag/DragWithScratchable.h"
#include "game/core/drag/DragWithScratchableCustom.h"
#include "game/core/drag/InteractableCustom.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::ScratchMode;
using engine::Vector2;
using engine::Vector3;

namespace {

// The drag item the add-ons listen to, driven by the test.
class TestDragItem : public engine::Component, public MorviTransform::BaseItem::DragItemCallbacks {
    // Makes the class a component, so the add-ons can find it on the node they share with it.
    ENGINE_COMPONENT(TestDragItem, "CoreTest.TestDragItem")
public:
    // The three accessors hand out the events below by reference. The add-ons subscribe to them
    // and the test raises them, so no pointer input is involved and the test itself must keep the
    // order of pick-up, drag and drop.
    engine::Event<>& PickupCallbacks() override { return pickup; }
    engine::Event<>& DropCallbacks() override { return drop; }
    engine::Event<Vector3>& DraggingCallbacks() override { return dragging; }
    // Counts instead of setting a flag, so a tool that finished twice would show up as 2.
    void Disable() override { ++disabled; }
    engine::Event<> pickup, drop;
    engine::Event<Vector3> dragging;
    int disabled = 0;
};

class DragAddOnsTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        // The base sets up the scene that MakeRect places its rectangles in, so it has to come
        // first.
        CoreScene::SetUp();
        itemNode = MakeRect("Item", {200, 200}, {100, 100}, {0.5f, 0.5f});
        item = itemNode->AddComponent<TestDragItem>();
    }
    // Builds a complete scratch card on one node. Its input starts switched off, so a test that
    // later finds it on knows the tool did it. The share is the erased part, from 0 (untouched) to
    // 1 (wiped clean), and is set directly instead of by strokes.
    engine::ScratchManager* Card(const std::string& name, ScratchMode mode, float share) {
        engine::Node* n = MakeRect(name, {500, 500}, {200, 200});
        auto* surface = n->AddComponent<engine::ScratchSurface>();
        n->AddComponent<engine::ScratchProgress>();
        auto* manager = n->AddComponent<engine::ScratchManager>();
        manager->SetMode(mode);
        surface->SetInputEnabled(false);
        surface->SetErasedShare(share);
        return manager;
    }
    static void SetShare(engine::ScratchManager* m, float share) { m->Card()->SetErasedShare(share); }
    template <class T>
    T* AddOn(std::vector<const engine::Object*> cards) {
        // Adds a tool to the current item, gives it its cards and listens to both of its events.
        // Reports and completions of all tools in a test end up in the same two members. The field
        // is set under EXPECT because ASSERT cannot be used in a function that returns a value.
        auto* a = itemNode->AddComponent<T>();
        EXPECT_TRUE(coretest::SetRefList(*a, "scratchCardManagers", std::move(cards)));
        a->OnProccessing.Add([this](float mean) { reports.push_back(mean); });
        a->OnScratchComplete.AddListener([this] { ++completed; });
        return a;
    }
    // The point is fixed: progress is read from the cards' shares, and DragWithInteractable goes
    // by the position of the item's node, so tests change those and then raise the drag.
    void Drag() { item->dragging.Raise(Vector3(300, 300, 0)); }

    engine::Node* itemNode = nullptr;
    TestDragItem* item = nullptr;
    std::vector<float> reports;
    int completed = 0;
};

// A report opens a window of 0.6 s in which further changes are held back. The test walks through
// it: report at 0 s, a drag without report at 0.5 s, window closed at 0.65 s, next report.
TEST_F(DragAddOnsTest, ProgressIsReportedOncePerSoundWindow) {
    engine::ScratchManager* card = Card("Card", ScratchMode::Erase, 0);
    auto* tool = AddOn<DragWithScratchable>({card});
    item->pickup.Raise();
    EXPECT_TRUE(card->Card()->InputEnabled());

    Drag();
    EXPECT_TRUE(reports.empty()) << "no change, no report";
    SetShare(card, 0.25f);
    Drag();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0], 0.25f);
    EXPECT_TRUE(tool->IsSoundWindowOpen());

    SetShare(card, 0.5f);
    // The drag at 0.5 s falls inside the window and must not extend it. If it did, the window
    // would last until 1.1 s and the check after the next 0.15 s would find it open.
    Advance(0.5);
    Drag();
    EXPECT_EQ(reports.size(), 1u) << "inside the 0.6 s window";
    EXPECT_TRUE(tool->IsSoundWindowOpen());
    Advance(0.15);
    EXPECT_FALSE(tool->IsSoundWindowOpen()) << "the window closes although the tool is still held";
    Drag();
    ASSERT_EQ(reports.size(), 2u) << "the change inside the window is reported at the first drag after it";
    EXPECT_FLOAT_EQ(reports[1], 0.5f);

    item->drop.Raise();
    EXPECT_FALSE(card->Card()->InputEnabled());
    EXPECT_FALSE(tool->IsSoundWindowOpen());
    // The share at the drop is 0.5, short of the 0.95 an erase card needs, so the tool is not
    // finished.
    EXPECT_EQ(completed, 0);
}

TEST_F(DragAddOnsTest, MeanProgressOverTwoCards) {
    engine::ScratchManager* a = Card("A", ScratchMode::Erase, 0);
    engine::ScratchManager* b = Card("B", ScratchMode::Erase, 0);
    AddOn<DragWithScratchable>({a, b});
    item->pickup.Raise();
    SetShare(a, 1.0f);
    SetShare(b, 0.5f);
    Drag();
    // Two changed cards give one report with their mean, (1.0 + 0.5) / 2 = 0.75, not one report
    // for each card.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports[0], 0.75f);
}

TEST_F(DragAddOnsTest, CardsAreDoneByTheirModeAtTheDrop) {
    struct Case {
        const char* what;
        bool custom;
        ScratchMode mode;
        float share;
        bool done;
    };
    // An erase card is done at or above its limit, a restore card at or below it. Each limit is
    // tried exactly and on its far side: 0.8 completes the custom erase tool, 0.75 does not. The
    // custom tool takes its limits from fields, the plain one uses 0.95 and 0.05.
    const Case cases[] = {
        {"erase at 0.95", false, ScratchMode::Erase, 0.95f, true},
        {"erase below 0.95", false, ScratchMode::Erase, 0.9f, false},
        {"restore at 0.05", false, ScratchMode::Restore, 0.05f, true},
        {"restore above 0.05", false, ScratchMode::Restore, 0.1f, false},
        {"custom erase at its 0.8", true, ScratchMode::Erase, 0.8f, true},
        {"custom erase below its 0.8", true, ScratchMode::Erase, 0.75f, false},
        {"custom restore at its 0.2", true, ScratchMode::Restore, 0.2f, true},
        {"custom restore above its 0.2", true, ScratchMode::Restore, 0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counters are shared by all rows and have to start from zero in each.
        completed = 0;
        item->disabled = 0;
        // The card starts at 0.5, which is done in neither mode under any of the limits, so the
        // share set after the pick-up decides the result.
        engine::ScratchManager* card = Card(std::string("Card ") + c.what, c.mode, 0.5f);
        if (c.custom) {
            auto* tool = AddOn<DragWithScratchableCustom>({card});
            ASSERT_TRUE(coretest::SetField(*tool, "ProgressEraseDone", 0.8f));
            ASSERT_TRUE(coretest::SetField(*tool, "ProgressRestoreDone", 0.2f));
        } else {
            AddOn<DragWithScratchable>({card});
        }
        item->pickup.Raise();
        SetShare(card, c.share);
        Drag();
        EXPECT_EQ(completed, 0) << "completion waits for the drop";
        item->drop.Raise();
        EXPECT_EQ(completed, c.done ? 1 : 0);
        EXPECT_EQ(item->disabled, c.done ? 1 : 0);
        // The next case gets a fresh tool on a fresh item.
        engine::Destroy(itemNode);
        // Lets the destruction take effect before a new item is made in the same place. A tool
        // left on the old item would still hold the card of its row.
        Step();
        itemNode = MakeRect("Item", {200, 200}, {100, 100}, {0.5f, 0.5f});
        item = itemNode->AddComponent<TestDragItem>();
    }
}

TEST_F(DragAddOnsTest, FinishingHappensOnceAndLeavesTheItem) {
    engine::ScratchManager* card = Card("Card", ScratchMode::Erase, 0);
    auto* setAnimation = itemNode->AddComponent<DragToSetAnimation>();
    // A Ref turns false once its object is destroyed, so it can still be asked after the finish,
    // when the raw pointer would dangle.
    engine::Ref<DragToSetAnimation> setAnimationRef(setAnimation);
    auto* tool = AddOn<DragWithScratchable>({card});
    item->pickup.Raise();
    SetShare(card, 1.0f);
    // No drag comes before this drop: the shares are read at the drop itself, so completion does
    // not depend on an earlier report.
    item->drop.Raise();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(item->disabled, 1);
    EXPECT_TRUE(tool->IsFinished());
    // The component is removed with the frame, so the reference is checked after one.
    Step();
    EXPECT_FALSE(setAnimationRef) << "the held-item animation goes with the finish";

    // A second round on the finished tool, with the card still wiped clean. Had the tool kept its
    // subscriptions, the pick-up would switch the input on and the drop would complete again.
    item->pickup.Raise();
    EXPECT_FALSE(card->Card()->InputEnabled()) << "no longer subscribed";
    item->drop.Raise();
    EXPECT_EQ(completed, 1);
}

TEST_F(DragAddOnsTest, InstantFinishCompletesDuringTheDrag) {
    engine::ScratchManager* card = Card("Card", ScratchMode::Erase, 0);
    auto* tool = AddOn<DragWithScratchable>({card});
    ASSERT_TRUE(coretest::SetField(*tool, "_instantlyFinish", true));
    item->pickup.Raise();
    // A first, unfinished change opens the sound window, so that the change to 1.0 falls inside
    // it.
    SetShare(card, 0.5f);
    Drag();
    EXPECT_EQ(completed, 0);
    SetShare(card, 1.0f);
    Drag();
    EXPECT_EQ(completed, 0) << "the change is inside the sound window";
    // 0.7 s is past the window of 0.6 s. The next drag compares the shares again and finds the
    // card done.
    Advance(0.7);
    Drag();
    EXPECT_EQ(completed, 1) << "seen outside a window: done while still held";
    // The drop is the usual moment of completion, so it must not raise a second one after the
    // instant finish.
    item->drop.Raise();
    EXPECT_EQ(completed, 1);
}

// DragWithScratchable switches the input on at the pick-up itself. The custom tool waits for the
// first drag, so a pick-up without movement leaves the card without input.
TEST_F(DragAddOnsTest, CustomToolSwitchesInputOnAtTheFirstDragAfterAPickup) {
    engine::ScratchManager* card = Card("Card", ScratchMode::Erase, 0);
    AddOn<DragWithScratchableCustom>({card});
    item->pickup.Raise();
    EXPECT_FALSE(card->Card()->InputEnabled());
    Drag();
    EXPECT_TRUE(card->Card()->InputEnabled());
    item->drop.Raise();
    EXPECT_FALSE(card->Card()->InputEnabled());
}

TEST_F(DragAddOnsTest, HeldItemAnimationRestoresWhatPlayedAtThePickup) {
    engine::SkeletonData data;
    data.name = "core-test-addon";
    data.skins = {"default"};
    for (const char* n : {"idle", "rub", "happy"}) {
        engine::AnimationData a;
        a.name = n;
        a.duration = 1.0f;
        data.animations.push_back(a);
    }
    engine::Assets::AddSkeleton(data);
    auto* view = MakeRect("Character", {540, 960}, {400, 600})->AddComponent<engine::SkeletonView>();
    view->SetSkeletonDataName("core-test-addon");
    // The add-on reaches the character through this static pointer, not through a field, so it has
    // to be set before the first pick-up.
    MorviAnimation::Character = view;
    auto* addOn = itemNode->AddComponent<DragToSetAnimation>();
    ASSERT_TRUE(coretest::SetField(*addOn, "_animation", "rub"));
    ASSERT_TRUE(coretest::SetField(*addOn, "_loop", true));

    // One looping and one single-run animation, because the loop flag has to be restored along
    // with the name; the add-on's own animation loops in both rows.
    struct Case {
        const char* before;
        bool beforeLoop;
    };
    for (const Case c : {Case{"idle", true}, Case{"happy", false}}) {
        SCOPED_TRACE(c.before);
        view->AnimationState().SetAnimation(0, c.before, c.beforeLoop);
        Step();
        item->pickup.Raise();
        EXPECT_EQ(MorviAnimation::GetCurrentAnimation(), std::make_pair(std::string("rub"), true));
        Step(5);
        item->drop.Raise();
        EXPECT_EQ(MorviAnimation::GetCurrentAnimation(), std::make_pair(std::string(c.before), c.beforeLoop));
    }

    // With no animation at the pickup, the drop leaves the character as it is.
    view->AnimationState().ClearTrack(0);
    // The pick-up finds an empty track and so has nothing to remember. The drop must not bring
    // back "happy" from the row before, and "rub" goes on playing.
    item->pickup.Raise();
    item->drop.Raise();
    EXPECT_EQ(MorviAnimation::GetCurrentAnimation(), std::make_pair(std::string("rub"), true));
}

TEST_F(DragAddOnsTest, DragOntoTheTargetFiresOnce) {
    engine::Node* target = MakeRect("Target", {600, 600}, {100, 100}, {0.5f, 0.5f});
    auto* addOn = itemNode->AddComponent<DragWithInteractable>();
    ASSERT_TRUE(coretest::SetField(*addOn, "_interactableRect", &target->Transform()));
    int hits = 0;
    addOn->OnInteract.AddListener([&] { ++hits; });
    // The item covers 150 to 250 on both axes and the target 550 to 650, so this drag is clear of
    // it.
    Drag();
    EXPECT_EQ(hits, 0);
    // Moves the node itself: centred on (620, 610), it lies over the target, while the point
    // passed by Drag stays at (300, 300).
    itemNode->Transform().SetPosition(Vector3(620, 610, 0));
    Drag();
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(itemNode->ActiveSelf());
    EXPECT_FALSE(addOn->IsEnabled());
    // The item is shown again and still lies on the target. The add-on has disabled itself, so the
    // drag no longer counts.
    itemNode->SetActive(true);
    Drag();
    EXPECT_EQ(hits, 1);
}

TEST_F(DragAddOnsTest, TouchTriggerActsOnlyWhileTheScreenIsTouched) {
    struct Case {
        const char* what;
        bool disableObjectInteract, autoDisable;
        int hitsInTwoFrames;
        bool selfActive, firstActive, secondActive;
    };
    // Hits over two touched frames. In the first row the hit hides the trigger too, so the second
    // target is never reached: 1. In the second the trigger stays and each target is hidden by its
    // own hit: 2. In the third nothing is hidden, so 2 targets times 2 frames give 4.
    const Case cases[] = {
        {"defaults: the first hit hides both, the second target cannot hit", true, true, 1, false, false,
         true},
        {"object stays: every target is hit once", true, false, 2, true, false, false},
        {"both stay: raised on every frame of contact", false, false, 4, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* self = MakeRect("Self", {500, 500}, {300, 300});
        engine::Node* first = MakeRect("First", {550, 550}, {50, 50});
        engine::Node* second = MakeRect("Second", {650, 650}, {50, 50});
        auto* trigger = self->AddComponent<InteractableCustom>();
        ASSERT_TRUE(coretest::SetField(*trigger, "_rectTransform", &self->Transform()));
        ASSERT_TRUE(
            coretest::SetRefList(*trigger, "_interactRects", {&first->Transform(), &second->Transform()}));
        ASSERT_TRUE(coretest::SetField(*trigger, "_disableObjectInteract", c.disableObjectInteract));
        ASSERT_TRUE(coretest::SetField(*trigger, "_autoDisable", c.autoDisable));
        int hits = 0;
        trigger->OnInteract.AddListener([&] { ++hits; });
        Step(3);
        EXPECT_EQ(hits, 0) << "untouched, though the rectangles overlap";
        // The touch is far from all three rectangles. It is enough that the screen is touched
        // somewhere; the hit itself comes from the overlap.
        engine::InputQueue::PointerDown(0, {100, 1800});
        Step(2);
        EXPECT_EQ(hits, c.hitsInTwoFrames);
        EXPECT_EQ(self->ActiveSelf(), c.selfActive);
        EXPECT_EQ(first->ActiveSelf(), c.firstActive);
        EXPECT_EQ(second->ActiveSelf(), c.secondActive);
        engine::InputQueue::PointerUp(0, {100, 1800});
        Step(2);
        // Taken two frames after the lift, so the check does not depend on whether the frame of
        // the lift still counts.
        const int afterLift = hits;
        Step(2);
        EXPECT_EQ(hits, afterLift) << "nothing once the screen is no longer touched";
        // Targets left behind by one row would overlap the rectangles of the next, which are made
        // in the same places.
        for (engine::Node* n : {self, first, second}) engine::Destroy(n);
        Step();
    }
}

}  // namespace
