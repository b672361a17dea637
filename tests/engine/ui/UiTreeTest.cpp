// The UI passes keep their list of graphics (and a button its canvas-group chain) between
// passes. Each case asks once so the list is built, changes the tree or a value, and asks again:
// the answer must be the one for the tree as it is now.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTree.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// Gives a test its own harness and an empty canvas. The table tests below keep the harness but
// reset the world for each case, so they must create the canvas again themselves.
class UiTreeTest : public ::testing::Test {
public:
    void SetUp() override { canvas = h.CreateCanvas(); }

    // An image of the given world rect (centre, size) under a parent.
    Node* Box(Node* parent, const std::string& name, Vector2 centre, Vector2 size = {100, 100}) {
        // The Image is what a raycast can hit. The position is in world space, so a box lands at
        // the given centre wherever its parent stands.
        Node* n = parent->CreateChild(name);
        n->AddComponent<Image>();
        n->Transform().SetSizeDelta(size);
        n->Transform().SetPosition(centre);
        return n;
    }
    Node* Find(const char* path) const { return World::Get().FindNode(path); }
    // The name of the topmost target at p ("" when none).
    static std::string TopAt(Vector2 p) {
        // The hit carries a reference to the node, which gives null when nothing was hit.
        Node* n = EventSystem::Get().Raycast(p).node.Get();
        return n ? n->Name() : "";
    }

    support::GameHarness h;
    // Not owned: the world holds the node, and World::Reset leaves this pointer stale until it is
    // assigned again.
    Node* canvas = nullptr;
};

// A covers x 250 to 350 and B covers 300 to 400, so a raycast at 325 meets both, and B wins as
// long as nothing hides it or sorts it lower. Cases that go from "B" to "A" take B out of the way;
// those from "A" to "B" lift something that kept it from being hit.
TEST_F(UiTreeTest, RaycastsFollowChangesMadeAfterTheListWasBuilt) {
    // A at (300,300) under B at (350,300); both cover (325,300). B sits in Holder.
    struct Case {
        const char* name;
        std::function<void(UiTreeTest&)> setup;   // before the first raycast
        std::function<void(UiTreeTest&)> change;  // between the two raycasts
        const char* before;
        const char* after;
    };
    auto none = [](UiTreeTest&) {};
    // Looks the group up when the change runs, not when the table is built: the nodes do not exist
    // yet at that time.
    auto group = [](const char* path) { return World::Get().FindNode(path)->GetComponent<CanvasGroup>(); };
    const Case cases[] = {
        {"B hidden", none, [](UiTreeTest& t) { t.Find("/Canvas/Holder/B")->SetActive(false); }, "B", "A"},
        {"B's holder hidden", none, [](UiTreeTest& t) { t.Find("/Canvas/Holder")->SetActive(false); }, "B",
         "A"},
        {"B's image disabled", none,
         [](UiTreeTest& t) { t.Find("/Canvas/Holder/B")->GetComponent<Image>()->SetEnabled(false); }, "B",
         "A"},
        {"B's raycastTarget off", none,
         [](UiTreeTest& t) { t.Find("/Canvas/Holder/B")->GetComponent<Image>()->SetRaycastTarget(false); },
         "B", "A"},
        {"B destroyed", none, [](UiTreeTest& t) { Destroy(t.Find("/Canvas/Holder/B")); }, "B", "A"},
        {"B moved to the back", none, [](UiTreeTest& t) { t.Find("/Canvas/Holder")->SetAsFirstSibling(); },
         "B", "A"},
        {"B moved away", none,
         [](UiTreeTest& t) {
             // B now covers x 750 to 850, far from the point, while the tree keeps its shape: a
             // rect remembered from the first raycast would give the wrong answer.
             t.Find("/Canvas/Holder/B")->Transform().SetPosition(Vector2{800, 800});
         },
         "B", "A"},
        {"a cover added on top", none,
         [](UiTreeTest& t) {
             // Covers x 315 to 335 around the point. As the canvas's newest child it lies above
             // Holder and so above B.
             t.Box(t.canvas, "Cover", {325, 300}, {20, 20});
         },
         "B", "Cover"},
        {"a group that blocks nothing added above B", none,
         [](UiTreeTest& t) {
             // The group appears after the first raycast, so a remembered chain without groups
             // must be dropped when a component is added.
             t.Find("/Canvas/Holder")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         "B", "A"},
        {"B reparented under a group that blocks nothing",
         [](UiTreeTest& t) {
             // Ghost comes after A among the canvas's children, so B would still be on top after
             // the move. Its group is the sole reason why A answers.
             t.canvas->CreateChild("Ghost")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         [](UiTreeTest& t) { t.Find("/Canvas/Holder/B")->SetParent(t.Find("/Canvas/Ghost")); }, "B", "A"},
        {"the holder's group stops blocking",
         [](UiTreeTest& t) { t.Find("/Canvas/Holder")->AddComponent<CanvasGroup>(); },
         [group](UiTreeTest&) { group("/Canvas/Holder")->SetBlocksRaycasts(false); }, "B", "A"},
        {"the non-blocking group disabled",
         [](UiTreeTest& t) {
             t.Find("/Canvas/Holder")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         [group](UiTreeTest&) { group("/Canvas/Holder")->SetEnabled(false); }, "A", "B"},
        {"the non-blocking group destroyed (before the sweep)",
         [](UiTreeTest& t) {
             // Destroy takes effect for raycasts at once, although no frame runs between the two
             // questions and the component has not been swept yet.
             t.Find("/Canvas/Holder")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         [group](UiTreeTest&) { Destroy(group("/Canvas/Holder")); }, "A", "B"},
        {"the non-blocking group destroyed and swept",
         [](UiTreeTest& t) {
             t.Find("/Canvas/Holder")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         [group](UiTreeTest& t) {
             Destroy(group("/Canvas/Holder"));
             // The step sweeps the destroyed group, so here the chain must not keep a pointer to a
             // component that is gone.
             t.h.Step();
         },
         "A", "B"},
        {"B's own group starts ignoring the holder's",
         [](UiTreeTest& t) {
             // B's own group blocks by default, yet the holder's setting still reaches B through
             // the chain and the first answer is A. Once B's group ignores its parents, the
             // holder's no longer counts.
             t.Find("/Canvas/Holder")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             t.Find("/Canvas/Holder/B")->AddComponent<CanvasGroup>();
         },
         [group](UiTreeTest&) { group("/Canvas/Holder/B")->SetIgnoreParentGroups(true); }, "A", "B"},
        {"a mask above B shrinks away from the point",
         [](UiTreeTest& t) {
             Node* holder = t.Find("/Canvas/Holder");
             holder->AddComponent<RectMask2D>();
             // Large enough to cover the screen, so the mask lets the point through at first. At 1
             // by 1 it no longer contains (325, 300), and B is clipped there though its own rect
             // has not changed.
             holder->Transform().SetSizeDelta({1080, 1920});
         },
         [](UiTreeTest& t) {
             t.Find("/Canvas/Holder")->Transform().SetSizeDelta({1, 1});
         },
         "B", "A"},
        {"the canvas sorts B's canvas below",
         [](UiTreeTest& t) {
             // Order 1 puts Top above the first canvas, and B with it. At -1 the whole canvas
             // drops below A without a change in the hierarchy.
             Node* top = t.h.CreateCanvas(World::Get().ActiveScene(), "Top", 1);
             t.Find("/Canvas/Holder")->SetParent(top);
         },
         [](UiTreeTest& t) { t.Find("/Top")->GetComponent<Canvas>()->SetSortingOrder(-1); }, "B", "A"},
        {"B's canvas turns to a camera canvas, below the overlay",
         [](UiTreeTest& t) {
             // The order stays 1 throughout: the render mode alone must put Top below the overlay
             // canvas.
             Node* top = t.h.CreateCanvas(World::Get().ActiveScene(), "Top", 1);
             t.Find("/Canvas/Holder")->SetParent(top);
         },
         [](UiTreeTest& t) {
             t.Find("/Top")->GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
         },
         "B", "A"},
        {"a nested canvas above B overrides sorting below its parent",
         [](UiTreeTest& t) { t.Find("/Canvas/Holder")->AddComponent<Canvas>()->SetSortingOrder(-1); },
         [](UiTreeTest& t) { t.Find("/Canvas/Holder")->GetComponent<Canvas>()->SetOverrideSorting(true); },
         "B", "A"},
        {"B's nested canvas disabled",
         [](UiTreeTest& t) { t.Find("/Canvas/Holder")->AddComponent<Canvas>(); },
         [](UiTreeTest& t) { t.Find("/Canvas/Holder")->GetComponent<Canvas>()->SetEnabled(false); }, "B",
         "A"},
    };
    const Vector2 overlap{325, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the nodes of the previous case, so that paths such as /Canvas/Holder/B lead to
        // the new ones. The canvas pointer is stale from here to the next line.
        World::Get().Reset();
        canvas = h.CreateCanvas();
        Box(canvas, "A", {300, 300});
        // Holder is created after A, which puts B on top.
        Box(canvas->CreateChild("Holder"), "B", {350, 300});
        // Runs before the first question, so what it arranges is already part of the list that
        // gets built.
        c.setup(*this);
        EXPECT_EQ(TopAt(overlap), c.before);
        c.change(*this);
        // Apart from the swept case no frame runs between the two questions, so the change itself
        // must make the kept list out of date; refreshing it once a frame would be too late.
        EXPECT_EQ(TopAt(overlap), c.after);
        // RaycastAll and the topmost raycast agree.
        auto all = EventSystem::Get().RaycastAll(overlap);
        // No hit at all is written as "", the same way as TopAt does it.
        EXPECT_EQ(all.empty() ? std::string() : all.front().node->Name(), c.after);
    }
}

TEST_F(UiTreeTest, PointerOverUiLooksBehindTheTopmostTarget) {
    Node* a = Box(canvas, "A", {300, 300});
    Box(canvas, "B", {350, 300});
    // Both boxes are hit, yet the answer is false: being hit is not enough, the node's layer
    // decides.
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUIObject({325, 300}));
    a->SetLayer("UI");  // below B, which is on "Default"
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUIObject({325, 300}));
    // A ends at x 350, so the answer is false again although A is still on "UI" elsewhere.
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUIObject({390, 300}));  // only B there
}

// The callback changes the tree in the middle of the pass. B is hidden before its turn and must be
// skipped; D is added behind C and must still be reached in the same pass. A pass that ran over a
// fixed copy of the list would give A, B, C.
TEST_F(UiTreeTest, APassGoesOnOverTheTreeAsACallbackLeftIt) {
    Box(canvas, "A", {300, 300});
    Box(canvas, "B", {350, 300});
    Box(canvas, "C", {400, 300});
    std::vector<std::string> visited;
    UiTree::ForEachGraphic([&](const UiVisit& v) {
        // Names are collected rather than pointers, so the result can be compared whatever happens
        // to the nodes.
        visited.push_back(v.graphic->Name());
        if (v.graphic->Name() == "A") {
            canvas->Find("B")->SetActive(false);
            Box(canvas, "D", {450, 300});
        }
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "C", "D"}));
}

// The same pattern for IsInteractable: a button can be used only while the groups that apply to it
// allow it, and a remembered chain must follow groups that are added, changed, disabled, destroyed
// or left behind by a move.
TEST_F(UiTreeTest, AButtonFollowsItsCanvasGroupsAfterItAsked) {
    struct Case {
        const char* name;
        std::function<void(UiTreeTest&)> setup;
        std::function<void(UiTreeTest&)> change;
        bool before;
        bool after;
    };
    auto group = [](const char* path) { return World::Get().FindNode(path)->GetComponent<CanvasGroup>(); };
    // Serves as a setup in some cases and as the change in another, so it looks the panel up by
    // path at the moment it runs.
    auto lockedPanel = [](UiTreeTest& t) {
        t.Find("/Canvas/Panel")->AddComponent<CanvasGroup>()->SetInteractable(false);
    };
    const Case cases[] = {
        {"the panel's group turns non-interactable",
         [](UiTreeTest& t) { t.Find("/Canvas/Panel")->AddComponent<CanvasGroup>(); },
         [group](UiTreeTest&) { group("/Canvas/Panel")->SetInteractable(false); }, true, false},
        {"a non-interactable group added to the panel", [](UiTreeTest&) {}, lockedPanel, true, false},
        {"the button moved under a locked group",
         [](UiTreeTest& t) {
             // Locked stays empty until the change moves the button into it.
             t.canvas->CreateChild("Locked")->AddComponent<CanvasGroup>()->SetInteractable(false);
         },
         [](UiTreeTest& t) { t.Find("/Canvas/Panel/Ok")->SetParent(t.Find("/Canvas/Locked")); }, true, false},
        {"the button moved out of the locked panel", lockedPanel,
         [](UiTreeTest& t) { t.Find("/Canvas/Panel/Ok")->SetParent(t.canvas); }, false, true},
        {"the locking group disabled", lockedPanel,
         [group](UiTreeTest&) { group("/Canvas/Panel")->SetEnabled(false); }, false, true},
        {"the locking group destroyed", lockedPanel,
         [group](UiTreeTest&) { Destroy(group("/Canvas/Panel")); }, false, true},
        {"the button's own group starts ignoring the panel's",
         [lockedPanel](UiTreeTest& t) {
             // The button's new group is interactable by default, but that does not outweigh the
             // panel's: the first answer is still false until the parents are ignored.
             lockedPanel(t);
             t.Find("/Canvas/Panel/Ok")->AddComponent<CanvasGroup>();
         },
         [group](UiTreeTest&) { group("/Canvas/Panel/Ok")->SetIgnoreParentGroups(true); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Get().Reset();
        canvas = h.CreateCanvas();
        // The button stays the same object through the moves between parents, so this pointer
        // holds for the whole case.
        auto* button = Box(canvas->CreateChild("Panel"), "Ok", {300, 300})->AddComponent<Button>();
        c.setup(*this);
        EXPECT_EQ(button->IsInteractable(), c.before);
        c.change(*this);
        // The answer must be right before a frame has run; the tint checked below may take one.
        EXPECT_EQ(button->IsInteractable(), c.after);
        // The tint it draws with follows at its next LateUpdate.
        h.Step();
        Color tint = button->targetGraphic()->tint();
        EXPECT_EQ(tint.a, c.after ? button->normalColor.a : button->disabledColor.a);
    }
}

}  // namespace

namespace {

// The strip a banner covers at the bottom of the screen stays free: what a root canvas anchors to
// its bottom stands on the strip, its top stays at the top of the screen, and a canvas that covers
// the whole screen on purpose (the game's own ad views) keeps its full rect. Raycasts follow.
TEST_F(UiTreeTest, RootCanvasesKeepTheBottomInsetFree) {
    Node* bar = canvas->CreateChild("Bar");
    bar->AddComponent<Image>();
    // Stretched along the bottom edge: with a width delta of 0 it is as wide as the canvas, and
    // with its pivot at the bottom it fills y 0 to 100.
    bar->Transform().SetAnchors({0, 0}, {1, 0});
    bar->Transform().SetPivot({0.5f, 0});
    bar->Transform().SetSizeDelta({0, 100});
    Node* top = canvas->CreateChild("Top");
    top->AddComponent<Image>();
    top->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    top->Transform().SetPivot({0.5f, 1});
    top->Transform().SetSizeDelta({100, 100});
    Node* whole = h.CreateCanvas();
    whole->GetComponent<Canvas>()->SetCoverWholeScreen(true);
    Node* overlay = whole->CreateChild("Overlay");
    overlay->AddComponent<Image>();
    // Anchored to the bottom centre and shifted 300 to the left: the centre is at x 540 - 300 =
    // 240, so it fills x 190 to 290 and y 0 to 50. It stays clear of the points at x 540 used for
    // the bar.
    overlay->Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    overlay->Transform().SetPivot({0.5f, 0});
    overlay->Transform().SetSizeDelta({100, 50});
    overlay->Transform().SetAnchoredPosition({-300, 0});

    EXPECT_EQ(TopAt({540, 50}), "Bar");
    // The inset is static and so holds for the root canvases together. The bar moves up from y
    // 0-100 to 150-250, which leaves y 50 empty and puts y 200 in its middle.
    Canvas::SetBottomInset(150);
    EXPECT_EQ(TopAt({540, 50}), "") << "nothing of the game under the strip";
    EXPECT_EQ(TopAt({540, 200}), "Bar") << "the bar stands on it";
    EXPECT_FLOAT_EQ(bar->Transform().WorldBounds().yMin(), 150);
    EXPECT_FLOAT_EQ(top->Transform().WorldBounds().yMax(), 1920) << "the top stays";
    EXPECT_EQ(TopAt({240, 25}), "Overlay") << "a whole-screen canvas keeps its place";
    // Also puts the shared value back, so the inset does not carry over into other tests.
    Canvas::SetBottomInset(0);
    EXPECT_EQ(TopAt({540, 50}), "Bar") << "no banner, no strip";
}

}  // namespace
