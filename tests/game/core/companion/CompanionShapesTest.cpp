// The step shapes of the companion-controller levels, each on a small scene built in code and
// played through the real event system: the trigger tool, the dwell tool (and its timer on a fake
// clock), the jaw-wobble hold, the sequenced hits, the two-wound bandage and the claw-button chain
// with its offer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/companion/BandageItem.h"
#include "game/core/companion/ClawButtonStep.h"
#include "game/core/companion/DwellTimer.h"
#include "game/core/companion/DwellTool.h"
#include "game/core/companion/JawWobble.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/companion/PliersItem3.h"
#include "game/core/companion/PliersStepController.h"
#include "game/core/companion/SequencedHits.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/game/core/LevelEnv.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Node;
using engine::Vector2;
using MorviTransform::BaseItem::UIDragAndDropItem;
using Names = std::vector<std::string>;

// Waits in the tests are built from this length, so they follow when it changes.
constexpr float kAnimationLength = 0.5f;

// A skeleton with every animation the shapes name, each kAnimationLength long with a "sound"
// event halfway.
void RegisterShapesSkeleton() {
    engine::SkeletonData data;
    data.name = "core-test-shapes";
    data.skins = {"default"};
    Names names = {"idle", "key", "key2", "laser", "laser2", "bullet"};
    // The numbered names are generated, so a new number in a sequence means raising the matching
    // limit here, or the animation will be missing from the skeleton.
    for (int i = 1; i <= 12; ++i) names.push_back("idle" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) names.push_back("plier" + std::to_string(i));
    for (int i = 1; i <= 10; ++i) names.push_back("crane" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) names.push_back("bandage" + std::to_string(i));
    for (const std::string& n : names) {
        engine::AnimationData a;
        a.name = n;
        a.duration = kAnimationLength;
        // The sound falls at 0.25 s, half the length.
        a.events = {{"sound", kAnimationLength / 2}};
        data.animations.push_back(a);
    }
    engine::Assets::AddSkeleton(data);
}

// What the shape tests share: a canvas, rectangles, drag items and a character whose track-0
// starts are recorded.
class ShapeScene {
public:
    // Keeps a reference to the harness, so the harness must outlive the scene. Without a canvas it
    // creates its own.
    explicit ShapeScene(support::GameHarness& h, Node* canvasNode = nullptr) : harness(h) {
        canvas = canvasNode ? canvasNode : h.CreateCanvas();
        RegisterShapesSkeleton();
        view = Rect(canvas, "Character", {540, 1300}, {400, 400})->AddComponent<engine::SkeletonView>();
        view->SetSkeletonDataName("core-test-shapes");
        // The handler captures this object's address, so the scene has to stay where it was built
        // while the view can still play.
        view->AnimationState().Start.Add(
            [this](engine::TrackEntry e) { started.push_back(e->AnimationName()); });
    }
    // A rectangle centred on `pos` of its parent's lower-left corner (for a child of the canvas:
    // world `pos`). Drag items and the places they move to are anchored at the parent's centre,
    // since a drag item glides back in local coordinates.
    static Node* Rect(Node* parent, const std::string& name, Vector2 pos, Vector2 size,
                      bool centred = false) {
        Node* n = parent->CreateChild(name);
        auto& rt = n->Transform();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        // The canvas centre is {540, 960}, so taking that off keeps the same world place under the
        // new anchors: {200, 300} becomes {-340, -660}. The numbers fit direct children of the
        // canvas; a child of another node must not use this flag.
        if (centred) {
            rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt.SetAnchoredPosition({pos.x - 540, pos.y - 960});
        }
        return n;
    }
    // A drag item: an image that takes the pointer, a canvas group, the item; its drops counted.
    UIDragAndDropItem* Item(const std::string& name, Vector2 pos, Vector2 size = {100, 100}) {
        Node* n = Rect(canvas, name, pos, size, true);
        n->AddComponent<engine::Image>();
        n->AddComponent<engine::CanvasGroup>();
        auto* item = n->AddComponent<UIDragAndDropItem>();
        // Items share one counter, so a test that checks drops should have a single item to drag.
        item->OnDrop.Add([this] { ++drops; });
        return item;
    }
    // A bare rectangle without an image: the tools test its area, and it does not compete with
    // them for the pointer.
    Node* Target(const std::string& name, Vector2 pos, Vector2 size = {80, 80}) {
        return Rect(canvas, name, pos, size);
    }
    static Vector2 At(const Node* n) { return support::GameHarness::CentreOf(n); }

    support::GameHarness& harness;
    Node* canvas = nullptr;
    engine::SkeletonView* view = nullptr;
    Names started;
    int drops = 0;
};

class CompanionShapesTest : public ::testing::Test {
protected:
    // The table tests also call TearDown and SetUp themselves, to give each row a scene without
    // hidden tools or old records.
    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        scene = std::make_unique<ShapeScene>(*harness);
    }
    void TearDown() override {
        // The scene goes first because it refers to the harness.
        scene.reset();
        harness.reset();
    }
    std::unique_ptr<support::GameHarness> harness;
    std::unique_ptr<ShapeScene> scene;
};

TEST_F(CompanionShapesTest, TriggerToolActsOnTheFirstOverlappingTargetOnlyWhileHeld) {
    struct Row {
        const char* name;
        Vector2 targetA, targetB;
        bool press;
        int hits;
        bool aHidden, bHidden, toolHidden;
        int dropsAfterRelease;
    };
    // A target placed at the tool's own position overlaps without a move, so holding the tool is
    // the one thing that differs between the first two rows.
    const Vector2 tool{300, 600}, far1{800, 300}, far2{800, 500};
    // In the third row B is 30 units to the side. Half the tool plus half a target is 50 + 40 =
    // 90, so both overlap in the same frame and the list order decides: A is hit and B stays.
    const Row rows[] = {
        {"over a target, not held", tool, far2, false, 0, false, false, false, 0},
        {"held over one target", tool, far2, true, 1, true, false, true, 0},
        {"held over two targets at once", tool, {tool.x + 30, tool.y}, true, 1, true, false, true, 0},
        {"held away from the targets", far1, far2, true, 0, false, false, false, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        UIDragAndDropItem* item = scene->Item("Key", tool);
        Node* a = scene->Target("A", r.targetA);
        Node* b = scene->Target("B", r.targetB);
        auto* trigger = item->GetNode().AddComponent<TriggerTool>();
        ASSERT_TRUE(coretest::SetRefList(*trigger, "_interactRects", {&a->Transform(), &b->Transform()}));
        int hits = 0;
        trigger->OnInteract.AddListener([&] { ++hits; });
        harness->Step();
        // The tool is pressed but not dragged: being held over a target is enough, no movement is
        // needed.
        if (r.press) harness->Press(tool);
        harness->Step(5);
        EXPECT_EQ(hits, r.hits);
        EXPECT_EQ(!a->ActiveSelf(), r.aHidden);
        EXPECT_EQ(!b->ActiveSelf(), r.bHidden);
        EXPECT_EQ(!item->GetNode().ActiveSelf(), r.toolHidden);
        if (r.press) harness->Release(tool);
        // More frames after the release would reveal a second hit on the target that is still
        // there.
        harness->Step(5);
        EXPECT_EQ(hits, r.hits) << "never again";
        EXPECT_EQ(scene->drops, r.dropsAfterRelease) << "a tool hidden while held gets no drop";
    }
}

TEST(DwellTimerTest, DwellOnAFakeClock) {
    // One call to the timer: on the target or not, the time passed in, and the expected answer.
    // The answer is not looked at when `over` is false, since Away reports nothing.
    struct Call {
        bool over;
        double now;
        bool done;
    };
    struct Row {
        const char* name;
        std::vector<Call> calls;
    };
    // The limit is inclusive: 7.0 - 5.0 is exactly 2.0 and counts as done. After the reset in the
    // second row the dwell starts at 6.94, so 8.9 gives 1.96 and is too early, while 8.95 gives
    // 2.01.
    const Row rows[] = {
        {"2.0 s on the target", {{true, 5.0, false}, {true, 6.9, false}, {true, 7.0, true}}},
        {"one frame off resets",
         {{true, 5.0, false},
          {true, 6.9, false},
          {false, 6.92, false},
          {true, 6.94, false},
          {true, 8.9, false},
          {true, 8.95, true}}},
        {"a dwell started at time 0 resets too",
         {{true, 0.0, false},
          {true, 1.9, false},
          {false, 1.92, false},
          {true, 2.5, false},
          {true, 4.49, false},
          {true, 4.5, true}}},
        {"untested frames keep it counting", {{true, 5.0, false}, {true, 7.5, true}}},
    };
    // The third row starts at 0.0, a valid start time, so zero cannot also mean "not running". If
    // the reset at 1.92 were lost, 2.5 would already report done; counted from 2.5, 4.49 is too
    // early and 4.5 is done. In the last row the timer compares times, not numbers of calls.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        DwellTimer timer(2.0);
        for (const Call& c : r.calls) {
            if (!c.over) {
                timer.Away();
                EXPECT_FALSE(timer.Running());
                continue;
            }
            EXPECT_EQ(timer.Over(c.now), c.done) << "at " << c.now;
        }
    }
}

TEST_F(CompanionShapesTest, LaserDwellNeedsTwoHeldSecondsInOneStretch) {
    UIDragAndDropItem* item = scene->Item("Laser", {300, 400});
    Node* target = scene->Target("Target", {700, 800}, {120, 120});
    Node* fx = ShapeScene::Rect(&item->GetNode(), "Fx", {0, 0}, {20, 20});
    // Hidden at first, so finding it active later shows that the laser turned it on.
    fx->SetActive(false);
    auto* laser = item->GetNode().AddComponent<DwellTool>();
    ASSERT_TRUE(coretest::SetField(*laser, "_character", scene->view));
    ASSERT_TRUE(coretest::SetRefList(*laser, "_interactRects", {&target->Transform()}));
    ASSERT_TRUE(coretest::SetField(*laser, "_fxHeadLaser", fx));
    int completed = 0;
    laser->CompleteStep.AddListener([&] { ++completed; });
    harness->Step();

    harness->Press({300, 400});
    harness->Move({500, 600});
    harness->Move({700, 800});
    EXPECT_TRUE(laser->IsLaserOn());
    EXPECT_TRUE(fx->ActiveSelf());
    EXPECT_EQ(scene->started.back(), "laser2");
    // 1.85 s now and 1.9 s after the break add up to 3.75 s. A timer that summed the stretches
    // would finish early, so the check below tells the two apart.
    harness->StepSeconds(1.85);
    harness->Move({300, 300});  // one held frame away
    EXPECT_FALSE(laser->IsLaserOn());
    EXPECT_EQ(scene->started.back(), "idle");
    harness->Move({700, 800});
    harness->StepSeconds(1.9);
    EXPECT_FALSE(laser->IsDone()) << "back on the target needs a fresh 2.0 s";
    // 1.9 + 0.15 = 2.05 s in the second stretch, just past the limit.
    harness->StepSeconds(0.15);
    EXPECT_TRUE(laser->IsDone());
    EXPECT_FALSE(item->GetNode().ActiveSelf());
    EXPECT_EQ(scene->started.back(), "laser");
    harness->Release({700, 800});
    // Outlasts the 0.5 s "laser" animation, so that the idle after it has started and the step has
    // been reported.
    harness->StepSeconds(kAnimationLength + 0.1);
    EXPECT_EQ(scene->drops, 0) << "the hidden laser gets no drop, so no 'idle' over 'laser'";
    EXPECT_EQ(scene->started.back(), "idle2");
    EXPECT_EQ(completed, 1);
}

TEST_F(CompanionShapesTest, JawWobbleHoldStopsOffTheBulletAndRestartsItsLimit) {
    Node* front = scene->Target("Front", {100, 100});
    Node* back = scene->Target("Back", {200, 100});
    // Two clocks are at work here: the hold is measured on the times passed to Step, while the
    // jaws move on the harness's frames. Stepping the harness therefore does not lengthen the
    // hold.
    JawWobble wobble(3.0);
    wobble.SetJaws(&front->Transform(), &back->Transform());
    int trying = 0, stopped = 0;
    wobble.SetTryingSound([&] { ++trying; }, [&] { ++stopped; });

    EXPECT_FALSE(wobble.Step(true, 10.0));
    EXPECT_TRUE(wobble.IsWobbling());
    EXPECT_EQ(trying, 1);
    harness->StepSeconds(0.1);
    EXPECT_GT(front->Transform().localEulerAngles().z, 1.0f) << "the jaws wobble";
    // 2.9 s into the hold, still short of the 3.0 s limit.
    EXPECT_FALSE(wobble.Step(true, 12.9));
    EXPECT_FALSE(wobble.Step(false, 12.92));
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(wobble.Step(false, 12.94));
    EXPECT_EQ(stopped, 1) << "stopped once, not on every step";
    // Gives the jaws time to turn back to rest before their angle is read.
    harness->StepSeconds(0.3);
    EXPECT_NEAR(front->Transform().localEulerAngles().z, 0.0f, 0.01f);
    // Had the first start at 10.0 been kept, 13.0 would be a full 3.0 s and succeed here. Instead
    // a new hold begins, for which 15.99 is too early and 16.0 is enough.
    EXPECT_FALSE(wobble.Step(true, 13.0));
    EXPECT_EQ(trying, 2);
    EXPECT_FALSE(wobble.Step(true, 15.99));
    EXPECT_TRUE(wobble.Step(true, 16.0)) << "a fresh 3.0 s";
    // Success is returned by a single call, and IsDone keeps the result for later. A caller that
    // acts on the return value therefore acts once.
    EXPECT_FALSE(wobble.Step(true, 16.02)) << "success once";
    EXPECT_TRUE(wobble.IsDone());
    EXPECT_FALSE(wobble.IsWobbling());
}

TEST_F(CompanionShapesTest, SequencedHitsPullTheTargetsInTheirOrderOnly) {
    UIDragAndDropItem* item = scene->Item("Pliers", {200, 300});
    // Two small markers for the places the tool glides between. They use the centred anchors like
    // the item, so that their local coordinates can be compared.
    Node* rest = ShapeScene::Rect(scene->canvas, "Rest", {200, 300}, {10, 10}, true);
    Node* work = ShapeScene::Rect(scene->canvas, "Work", {540, 500}, {10, 10}, true);
    std::vector<const engine::Object*> targets, hints;
    std::vector<Node*> targetNodes;
    for (int i = 0; i < 6; ++i) {
        // The targets are 160 apart, and a tool resting on one reaches 50 + 40 = 90 units, so it
        // does not touch the neighbours there.
        Node* t = scene->Target("T" + std::to_string(i), {140.0f + 160 * i, 900});
        Node* h = ShapeScene::Rect(t, "Hint", {40, 40}, {60, 60});
        h->AddComponent<engine::Image>()->SetRaycastTarget(false);
        h->SetActive(false);
        // The two lists run in parallel: hint i belongs to target i, so both must be filled in the
        // same order.
        targets.push_back(&t->Transform());
        hints.push_back(h->GetComponent<engine::Image>());
        targetNodes.push_back(t);
    }
    auto* pliers = item->GetNode().AddComponent<SequencedHits>();
    ASSERT_TRUE(coretest::SetField(*pliers, "_characterBlack", scene->view));
    ASSERT_TRUE(coretest::SetField(*pliers, "_rectTransformInterac", &item->Transform()));
    ASSERT_TRUE(coretest::SetRefList(*pliers, "_listInteractableRect", targets));
    ASSERT_TRUE(coretest::SetRefList(*pliers, "_listCircleTutorial", hints));
    ASSERT_TRUE(coretest::SetField(*pliers, "_movePosition", &work->Transform()));
    ASSERT_TRUE(coretest::SetField(*pliers, "_initPosition", &rest->Transform()));
    int done = 0, interacts = 0;
    pliers->OnDoneStep.AddListener([&] { ++done; });
    pliers->OnInteract.AddListener([&] { ++interacts; });
    harness->Step();
    // The tool starts at "Rest" and is moved to "Work"; the first hint may only appear once it is
    // there.
    pliers->MovePliers();
    harness->StepSeconds(1.05);
    ASSERT_NEAR(ShapeScene::At(&item->GetNode()).x, 540, 0.5);
    EXPECT_TRUE(targetNodes[0]->Find("Hint")->ActiveSelf()) << "the first hint shows when the tool arrives";

    // A later tentacle first: nothing.
    harness->Drag({540, 500}, ShapeScene::At(targetNodes[2]), 8);
    harness->StepSeconds(0.3);
    EXPECT_EQ(interacts, 0);
    EXPECT_TRUE(scene->started.empty());

    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Each drag begins at the work place, which holds only because the tool has slid back
        // there after the last pull.
        harness->Drag({540, 500}, ShapeScene::At(targetNodes[i]), 8);
        EXPECT_FALSE(item->GetNode().ActiveSelf()) << "hidden during the pull";
        EXPECT_FALSE(targetNodes[i]->Find("Hint")->ActiveSelf());
        // 0.5 s of animation plus 1.1 s for the way back.
        harness->StepSeconds(kAnimationLength + 1.1);  // the pull, then the slide back
        EXPECT_EQ(pliers->Count(), i + 1);
        EXPECT_TRUE(item->GetNode().ActiveSelf());
        // The sixth target has no successor, so no hint is looked for after it.
        if (i < 5) EXPECT_TRUE(targetNodes[i + 1]->Find("Hint")->ActiveSelf());
    }
    // Pull n is followed by idle n + 1, so pull 3 gives "plier3" and then "idle4". The list is
    // compared whole, which also catches an extra or repeated animation.
    EXPECT_EQ(scene->started, (Names{"plier1", "idle2", "plier2", "idle3", "plier3", "idle4", "plier4",
                                     "idle5", "plier5", "idle6", "plier6", "idle7"}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(interacts, 6);
    EXPECT_EQ(scene->drops, 1) << "only the out-of-turn drag was dropped; each hit took the press away";
}

TEST_F(CompanionShapesTest, BandageCoversBothWoundsInEitherOrder) {
    enum Move { Top, Bottom, Away };
    struct Row {
        const char* name;
        std::vector<Move> moves;
        Names animations;
        Names woundEvents;
    };
    // The first wound decides the path: top first goes through "bandage1" and "idle7", bottom
    // first through "bandage3" and "idle11". Both end in "idle8". Repeated or missed drops must
    // leave no trace in these lists.
    const Row rows[] = {
        {"top first", {Top, Bottom}, {"bandage1", "idle7", "bandage2", "idle8"}, {"top", "bottom"}},
        {"bottom first", {Bottom, Top}, {"bandage3", "idle11", "bandage4", "idle8"}, {"bottom", "top"}},
        {"a covered wound never acts again",
         {Top, Top, Bottom},
         {"bandage1", "idle7", "bandage2", "idle8"},
         {"top", "bottom"}},
        {"dropped away first",
         {Away, Bottom, Top},
         {"bandage3", "idle11", "bandage4", "idle8"},
         {"bottom", "top"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        const Vector2 home{200, 300};
        UIDragAndDropItem* bandage = scene->Item("Bandage", home);
        Node* top = scene->Target("Top", {600, 1000});
        Node* bottom = scene->Target("Bottom", {600, 700});
        // The tool sits on a node of its own and watches the bandage through its fields, so hiding
        // the bandage does not switch the tool off.
        auto* tool = scene->canvas->CreateChild("BandageTool")->AddComponent<BandageItem>();
        ASSERT_TRUE(coretest::SetField(*tool, "_characterHat", scene->view));
        ASSERT_TRUE(coretest::SetField(*tool, "_bandageItem", bandage));
        ASSERT_TRUE(coretest::SetField(*tool, "_rectItem", &bandage->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_wound1", &top->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_wound2", &bottom->Transform()));
        Names wounds;
        int done = 0;
        tool->WoundTop.AddListener([&] { wounds.push_back("top"); });
        tool->WoundBottom.AddListener([&] { wounds.push_back("bottom"); });
        tool->OnDoneStep.AddListener([&] { ++done; });
        harness->Step();
        // Called after a first frame and before the first press.
        tool->Init();
        for (Move m : r.moves) {
            const Vector2 to = m == Top      ? Vector2{600, 1000}
                               : m == Bottom ? Vector2{600, 700}
                                             : Vector2{900, 300};
            harness->Press(home);
            // The drag is spelled out through the midpoint, then held for three frames on the goal
            // before the release, so the bandage is well in place when it is dropped.
            harness->Move({(home.x + to.x) / 2, (home.y + to.y) / 2});
            harness->Move(to);
            harness->Step(3);
            harness->Release(to);
            harness->StepSeconds(1.1);
            // Between the moves the bandage must be visible again, as it is needed for the next
            // wound; after the second wound it may stay hidden.
            EXPECT_TRUE(bandage->GetNode().ActiveSelf() || done == 1);
            // The next move presses at the home position, so the bandage has to be back there
            // whether it hit a wound or not.
            EXPECT_NEAR(ShapeScene::At(&bandage->GetNode()).x, home.x, 0.5) << "back home";
        }
        EXPECT_EQ(scene->started, r.animations);
        EXPECT_EQ(wounds, r.woundEvents);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(tool->CountBandage(), 2);
    }
}

// The cotton pliers' two blood cards: the cotton's tint follows twice the progress up to full and
// freezes past half; a card done counts once (its own fill reports no second time); the tray
// slides in only after both cards and takes the cotton once.
TEST_F(CompanionShapesTest, CottonTintCardsAndTray) {
    // The values after a report are expected totals, not changes caused by that report.
    struct Report {
        int card;  // 0 head, 1 body
        float share;
        float alpha;  // the cotton's alpha afterwards
        int done;     // cards counted afterwards
    };
    struct Row {
        const char* name;
        std::vector<Report> reports;
        bool trayMoves;
    };
    // A share of 0.2 gives an alpha of 0.4 and 0.45 gives 0.9. In the second row the body's 0.7
    // brings full tint, and the head's later 0.4, which alone would give 0.8, must not lower it.
    // In the third row 0.1 changes nothing either, while 0.97 counts the card as done.
    const Row rows[] = {
        {"tint follows twice the progress, up to full",
         {{0, 0.2f, 0.4f, 0}, {0, 0.45f, 0.9f, 0}, {1, 0.5f, 1.0f, 0}},
         false},
        {"past half the tint freezes for both cards",
         {{0, 0.3f, 0.6f, 0}, {1, 0.7f, 1.0f, 0}, {0, 0.4f, 1.0f, 0}},
         false},
        {"frozen low, a done card leaves the tint",
         {{0, 0.2f, 0.4f, 0}, {0, 0.6f, 1.0f, 0}, {1, 0.1f, 1.0f, 0}, {1, 0.97f, 1.0f, 1}},
         false},
        {"both cards done: the tray comes", {{0, 0.97f, 1.0f, 1}, {1, 0.99f, 1.0f, 2}}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        UIDragAndDropItem* pliers = scene->Item("Pliers", {200, 300});
        Node* cottonImage = ShapeScene::Rect(&pliers->GetNode(), "Cotton", {50, 50}, {40, 40});
        auto* tint = cottonImage->AddComponent<engine::Image>();
        // The cotton lies on the pliers and would otherwise catch the pointer meant for them.
        tint->SetRaycastTarget(false);
        tint->SetAlpha(0);
        // Builds one scratch card with the three components that work together on a node. The
        // manager is returned, since the tool's fields take that one.
        auto card = [&](const char* name, Vector2 at) {
            Node* n = scene->Target(name, at, {200, 200});
            n->AddComponent<engine::ScratchSurface>();
            n->AddComponent<engine::ScratchProgress>();
            return n->AddComponent<engine::ScratchManager>();
        };
        engine::ScratchManager* head = card("Head", {600, 1400});
        engine::ScratchManager* body = card("Body", {600, 1000});
        // The tray starts at x = 1000 and its place after the slide is x = 200, far enough apart
        // for one threshold to tell them apart.
        Node* tray = scene->Target("Tray", {1000, 600}, {200, 100});
        Node* trayIn = scene->Target("TrayIn", {200, 600}, {10, 10});
        auto* cotton = scene->canvas->CreateChild("PliersTool")->AddComponent<PliersItem3>();
        ASSERT_TRUE(coretest::SetField(*cotton, "_plizers3", pliers));
        ASSERT_TRUE(coretest::SetField(*cotton, "_rectTransform", &pliers->Transform()));
        ASSERT_TRUE(coretest::SetField(*cotton, "_scratchBloodHead", head));
        ASSERT_TRUE(coretest::SetField(*cotton, "_scratchBloodBody", body));
        ASSERT_TRUE(coretest::SetField(*cotton, "_tray", &tray->Transform()));
        ASSERT_TRUE(coretest::SetField(*cotton, "_posMoveTray", &trayIn->Transform()));
        ASSERT_TRUE(coretest::SetField(*cotton, "_colorCottonInPlizers", tint));
        int trayHits = 0;
        cotton->OnColliserTray.AddListener([&] { ++trayHits; });
        harness->Step();
        for (const Report& rep : r.reports) {
            (rep.card == 0 ? head : body)->Card()->SetErasedShare(rep.share);
            // One frame after each share lets the report reach the tint and the counter before
            // they are read.
            harness->Step();
            EXPECT_NEAR(tint->color().a, rep.alpha, 0.01f) << rep.share;
            EXPECT_EQ(cotton->CountScratch(), rep.done) << rep.share;
        }
        harness->StepSeconds(0.6);
        // 300 lies close to the goal at 200, so a tray still on its way does not pass as arrived.
        const bool moved = support::GameHarness::CentreOf(tray).x < 300;
        EXPECT_EQ(moved, r.trayMoves);
        EXPECT_EQ(cotton->IsCheckTray(), r.trayMoves);
        // The pliers carried onto the tray: the cotton goes in once.
        harness->Drag(ShapeScene::At(&pliers->GetNode()), support::GameHarness::CentreOf(tray), 10);
        harness->Step(3);
        // The same trip again, with both ends read afresh because the pliers may have moved. In
        // the rows where the tray stays out, the pliers still reach it, so no hit there shows that
        // both cards must be done first.
        harness->Drag(ShapeScene::At(&pliers->GetNode()), support::GameHarness::CentreOf(tray), 10);
        harness->Step(3);
        EXPECT_EQ(trayHits, r.trayMoves ? 1 : 0);
    }
}

// The bullet pull: a drop before 3.0 s restarts the hold; held on for 3.0 s the pliers hide,
// "bullet" plays, and 3.0 s later the character loops "idle4" with the cotton pliers shown.
TEST_F(CompanionShapesTest, BulletPullNeedsThreeSecondsInOneHold) {
    UIDragAndDropItem* pliers = scene->Item("Pliers", {200, 400});
    // The tip sits 40 above the middle of the 100-unit pliers (90 - 50). It is the point that must
    // touch the bullet, although the pointer holds the pliers by their middle.
    Node* tip = ShapeScene::Rect(&pliers->GetNode(), "Tip", {50, 90}, {30, 30});
    Node* front = ShapeScene::Rect(&pliers->GetNode(), "Front", {30, 50}, {20, 60});
    Node* back = ShapeScene::Rect(&pliers->GetNode(), "Back", {70, 50}, {20, 60});
    Node* bullet = scene->Target("Bullet", {700, 900}, {60, 60});
    Node* group = scene->canvas->CreateChild("Group");
    // Inactive at first, so that Play can be seen to show the group.
    group->SetActive(false);
    Node* cottonPliers = scene->canvas->CreateChild("CottonPliers");
    cottonPliers->SetActive(false);
    auto* item3 = cottonPliers->AddComponent<PliersItem3>();
    auto* step = scene->canvas->CreateChild("Step")->AddComponent<PliersStepController>();
    ASSERT_TRUE(coretest::SetField(*step, "_charSpine", scene->view));
    ASSERT_TRUE(coretest::SetField(*step, "_pliersItem", pliers));
    ASSERT_TRUE(coretest::SetField(*step, "_pliersItem3", item3));
    ASSERT_TRUE(coretest::SetField(*step, "_groupItem", group));
    ASSERT_TRUE(coretest::SetField(*step, "_frontPilier", &front->Transform()));
    ASSERT_TRUE(coretest::SetField(*step, "_backPilier", &back->Transform()));
    ASSERT_TRUE(coretest::SetField(*step, "_bulletTransform", &bullet->Transform()));
    ASSERT_TRUE(coretest::SetField(*step, "_pliersitem", &tip->Transform()));
    // Turned off and on after the fields are set, so that the code that runs on enabling finds
    // `_pliersItem` in place.
    step->SetEnabled(false);
    step->SetEnabled(true);  // listens to the pliers' drop
    harness->Step();
    step->Play();
    EXPECT_TRUE(group->ActiveSelf());
    harness->StepSeconds(0.8);

    // The tip onto the bullet, held 2 s, dropped, then on again: a fresh 3.0 s.
    const Vector2 from = ShapeScene::At(&pliers->GetNode());
    // The same shift that takes the tip to the bullet is applied to the middle: as the tip is 40
    // higher, the pliers end 40 below the bullet's centre.
    const Vector2 onBullet = from + (ShapeScene::At(bullet) - ShapeScene::At(tip));
    // Presses and moves in eight even parts but does not release, so the caller decides how long
    // the hold lasts.
    auto carry = [&] {
        harness->Press(from);
        for (int i = 1; i <= 8; ++i) harness->Move(from + (onBullet - from) * (i / 8.0f));
    };
    carry();
    EXPECT_TRUE(step->Wobble().IsHolding());
    // 2.0 s here and 2.8 s after the drop are 4.8 s together, more than the limit, so a hold that
    // was not restarted would show up below.
    harness->StepSeconds(2.0);
    harness->Release(onBullet);
    harness->StepSeconds(0.3);
    EXPECT_FALSE(step->Wobble().IsHolding()) << "dropped, the pliers glide home: the hold ends";
    EXPECT_FALSE(step->Wobble().IsWobbling());
    carry();
    harness->StepSeconds(2.8);
    EXPECT_TRUE(step->IsChecking()) << "not yet: the hold restarted";
    // 2.8 + 0.3 = 3.1 s in the second hold, just past 3.0.
    harness->StepSeconds(0.3);
    EXPECT_FALSE(step->IsChecking());
    EXPECT_FALSE(pliers->GetNode().ActiveSelf());
    EXPECT_EQ(scene->started.back(), "bullet");
    harness->Release(onBullet);
    EXPECT_FALSE(cottonPliers->ActiveSelf());
    // The follow-up is counted from the start of "bullet", which began within the last 0.3 s, so
    // another 3.05 s is enough.
    harness->StepSeconds(3.05);
    EXPECT_EQ(scene->started.back(), "idle4");
    EXPECT_TRUE(cottonPliers->ActiveSelf());
}

// The claw chain on the booted game, so the offer goes through the real ad-offer screen.
class ClawChainTest : public coretest::LevelEnv {};

TEST_F(ClawChainTest, BothBranchesPlayTheirAnimationSequences) {
    // The last answer means that no offer is shown at all, and the chain goes on as if it had been
    // refused.
    enum Answer { Accept, Refuse, AlreadyUsed };
    struct Row {
        const char* name;
        Answer answer;
        Names animations;
        bool flag;
    };
    // The part played before the offer is settled, the same in all three rows; `with` copies it
    // and adds the tail of the branch.
    const Names head = {"crane1", "idle3", "crane2", "crane3", "idle5", "crane4", "idle6"};
    auto with = [&](Names tail) {
        Names all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const Row rows[] = {
        {"accepted", Accept,
         with({"crane5", "idle7", "crane6", "idle8", "crane9", "idle11", "crane10", "idle12"}), true},
        {"refused", Refuse, with({"crane7", "idle9", "crane8", "idle10"}), false},
        {"an offer was already accepted in this level", AlreadyUsed,
         with({"crane7", "idle9", "crane8", "idle10"}), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        ASSERT_TRUE(BootToLobby(coretest::FixtureText("CompanionLevel.json")));
        ShapeScene scene(*harness);
        Node* root = scene.canvas;
        auto button = [&](const char* name, float x) {
            Node* b = ShapeScene::Rect(root, name, {x, 600}, {160, 160});
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>();
            // Hidden at first, so a button can be tapped only after the chain has shown it.
            b->SetActive(false);
            return b;
        };
        Node* b1 = button("Claw1", 150);
        Node* b2 = button("Claw2", 400);
        Node* bAds = button("ClawAds", 650);
        Node* bTowel = button("Towel", 900);
        auto* ads = root->CreateChild("Offer")->AddComponent<MorviStepAds>();
        auto* step = root->CreateChild("Step")->AddComponent<ClawButtonStep>();
        ASSERT_TRUE(coretest::SetField(*step, "_characterClock", scene.view));
        ASSERT_TRUE(coretest::SetField(*step, "_buttonClaw1", b1->GetComponent<engine::Button>()));
        ASSERT_TRUE(coretest::SetField(*step, "_buttonClaw2", b2->GetComponent<engine::Button>()));
        ASSERT_TRUE(coretest::SetField(*step, "_buttonClawAds", bAds->GetComponent<engine::Button>()));
        ASSERT_TRUE(coretest::SetField(*step, "_buttonClawTowel", bTowel->GetComponent<engine::Button>()));
        ASSERT_TRUE(coretest::SetField(*step, "_stepAds", ads));
        harness->Step();
        // A static flag, so it is set directly and not through a field of the offer.
        if (r.answer == AlreadyUsed) MorviStepAds::IsUsed = true;
        // Set to the opposite of the expected value: the accepted row starts at false and the
        // others at true. The check at the end can pass only if the step writes the flag itself.
        ClawButtonStep::IsClickAds = !r.flag;  // a value left from an earlier play

        // Waits for the chain to show the button, within a limit. Were the second tap to count, an
        // animation would start twice and the list at the end would differ.
        auto tapWhenShown = [&](Node* b) {
            harness->StepUntil([&] { return b->ActiveSelf(); }, 300);
            ASSERT_TRUE(b->ActiveSelf());
            harness->Tap(b);
            harness->Tap(b);  // a second tap is ignored
        };
        step->Play();
        tapWhenShown(b1);
        tapWhenShown(b2);
        // In the third row nothing is awaited here; the towel button must come without an answer.
        if (r.answer != AlreadyUsed) {
            harness->StepUntil([&] { return Screen<UIScreenAdsTool>()->isShowing; }, 300);
            ASSERT_TRUE(Screen<UIScreenAdsTool>()->isShowing);
            if (r.answer == Accept)
                UIScreenAdsTool::OnAcceptWatchAds.Raise();
            else
                UIScreenAdsTool::OnRefuseWatchAds.Raise();
        }
        // The extra button belongs to the accepted branch, whose tail has four more animations
        // than the others.
        if (r.answer == Accept) tapWhenShown(bAds);
        tapWhenShown(bTowel);
        // The tail's last animations run after the last tap, so the step is awaited before the
        // lists are compared.
        harness->StepUntil([&] { return step->IsStepCompleted(); }, 300);
        EXPECT_TRUE(step->IsStepCompleted());
        EXPECT_EQ(scene.started, r.animations);
        EXPECT_EQ(ClawButtonStep::IsClickAds, r.flag);
        // For an accepted offer this holds whatever the button's state; in the other rows the
        // button must be hidden.
        EXPECT_FALSE(bAds->ActiveSelf() && r.answer != Accept) << "no ad button without the bonus";
        TearDown();
    }
}

}  // namespace
