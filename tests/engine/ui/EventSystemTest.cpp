// Pointer event delivery: who receives press, drag, up and click, and when a receiver loses a
// press. Each case builds a small canvas, plays pointer events through the input queue (as the
// window and scripts do) and compares the recorded handler calls.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

using Log_ = std::vector<std::string>;

// Records every pointer event it gets as "<node>:<event>".
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    // The log is shared with the fixture and with other probes, so the entries of different
    // receivers end up in one sequence in the order they were delivered.
    explicit Probe(std::shared_ptr<Log_> log, bool drag = true) : _log(std::move(log)), _wantsDrag(drag) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    // Keeps just the latest delta. It is overwritten by each drag call, so a test has to read it
    // before the next movement.
    void OnDrag(PointerEventData& e) override {
        Add("drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    Vector2 lastDelta{};

private:
    // Prefixes the node's name, which is how a test tells which of several probes was called.
    void Add(const char* what) { _log->push_back(Name() + ":" + what); }
    // Shared ownership lets a probe hold on to its own log after SetUp has given the fixture a new
    // one.
    std::shared_ptr<Log_> _log;
    bool _wantsDrag;
};

// Only a pointer-down handler (no drag, no click).
class DownOnly : public Component, public IPointerDownHandler {
public:
    // Implements no drag interface, so a press can land on this component while the drag belongs
    // to a handler further up the tree.
    explicit DownOnly(std::shared_ptr<Log_> log) : _log(std::move(log)) {}
    void OnPointerDown(PointerEventData&) override { _log->push_back(Name() + ":down"); }

private:
    std::shared_ptr<Log_> _log;
};

// Holds a scene with one root canvas and plays pointers against it. The helpers queue an input
// event and then run one world frame, because delivery happens inside the frame and not when the
// event is queued. Handler calls collect in the shared log, which the tests compare as a whole, so
// a missing, extra or reordered call fails.
class EventSystemTest : public ::testing::Test {
public:
    // Also called by hand from the table tests, once per row. It therefore has to build everything
    // anew: an empty world, a new canvas and a new log, with nothing left over from the row
    // before.
    void SetUp() override {
        World::Get().Reset();
        scene = World::Get().CreateScene("Events");
        canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        log = std::make_shared<Log_>();
    }
    void TearDown() override { World::Get().Reset(); }

    // An image of the given world rect (centre, size) under a parent.
    Node* Box(Node* parent, const std::string& name, Vector2 centre, Vector2 size) {
        Node* n = parent->CreateChild(name);
        n->AddComponent<Image>();
        n->Transform().SetSizeDelta(size);
        n->Transform().SetPosition(centre);
        return n;
    }
    // Hands over the log that is current now, so probes have to be added after SetUp has replaced
    // it.
    Probe* AddProbe(Node* n) { return n->AddComponent<Probe>(log); }
    void Frame() { World::Get().Frame(1.0 / 60.0); }
    // One frame per event. Tests that need several events within the same frame queue them on
    // InputQueue directly and call Frame once.
    void Down(Vector2 p, int id = 0) {
        InputQueue::PointerDown(id, p);
        Frame();
    }
    void Move(Vector2 p, int id = 0) {
        InputQueue::PointerMove(id, p);
        Frame();
    }
    void Up(Vector2 p, int id = 0) {
        InputQueue::PointerUp(id, p);
        Frame();
    }
    // Press and release fall in two separate frames at the same point, so no drag can start in
    // between.
    void Tap(Vector2 p, int id = 0) {
        Down(p, id);
        Up(p, id);
    }

    Scene* scene = nullptr;
    Node* canvas = nullptr;
    std::shared_ptr<Log_> log;
};

using Steps = std::vector<std::string>;

TEST_F(EventSystemTest, TargetSelectionTable) {
    struct Case {
        const char* name;
        std::function<void(EventSystemTest&)> build;  // A at (300,300) below B at (350,300)
        Steps expected;
    };
    // A spans x from 250 to 350 and B from 300 to 400, so x = 325 lies inside both and the outcome
    // depends on the selection rules alone.
    const Vector2 overlap{325, 300};
    const Case cases[] = {
        {"the later sibling draws on top and wins", [](EventSystemTest&) {}, {"B:down", "B:up", "B:click"}},
        {"blocksRaycasts off lets the press fall through",
         [](EventSystemTest& t) {
             // Takes B out of the hit test while it stays visible and enabled, so the press
             // reaches A underneath.
             t.canvas->Find("B")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         {"A:down", "A:up", "A:click"}},
        {"blocksRaycasts off on an ancestor counts too",
         [](EventSystemTest& t) {
             Node* b = t.canvas->Find("B");
             Node* holder = t.canvas->CreateChild("Holder");
             holder->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             b->SetParent(holder);
         },
         {"A:down", "A:up", "A:click"}},
        {"raycastTarget off is not hit",
         [](EventSystemTest& t) { t.canvas->Find("B")->GetComponent<Image>()->SetRaycastTarget(false); },
         {"A:down", "A:up", "A:click"}},
        {"a disabled image is not hit",
         [](EventSystemTest& t) { t.canvas->Find("B")->GetComponent<Image>()->SetEnabled(false); },
         {"A:down", "A:up", "A:click"}},
        {"a transparent target still absorbs",
         [](EventSystemTest& t) {
             // Alpha plays no part in hit testing. Making an image invisible this way doesn't let
             // presses through, unlike switching off its raycast target.
             t.canvas->Find("B")->GetComponent<Image>()->SetColor({1, 1, 1, 0});
         },
         {"B:down", "B:up", "B:click"}},
        {"a target without handlers absorbs the press",
         [](EventSystemTest& t) {
             // Created after B, so it is on top. Neither it nor the canvas above it has a handler,
             // and the search doesn't go on to the boxes behind it, so nothing is logged.
             t.Box(t.canvas, "Blocker", {325, 300}, {50, 50});
         },
         {}},
        {"the handler is found up the ancestors",
         [](EventSystemTest& t) {
             // The leaf is what gets hit, but it has no handler of its own. The search climbs to
             // its parent, and so the log names B.
             Node* leaf = t.Box(t.canvas->Find("B"), "Leaf", {325, 300}, {20, 20});
             (void)leaf;
         },
         {"B:down", "B:up", "B:click"}},
        {"a higher sorting order draws on top",
         [](EventSystemTest& t) {
             Node* top = t.scene->CreateRoot("TopCanvas");
             top->AddComponent<Canvas>()->SetSortingOrder(5);
             t.AddProbe(t.Box(top, "C", {325, 300}, {50, 50}));
             // A canvas created later but with a lower order stays below.
             Node* low = t.scene->CreateRoot("LowCanvas");
             // Created last, so creation order alone would put it on top. Its order of -1 keeps it
             // below both the main canvas and the one with order 5.
             low->AddComponent<Canvas>()->SetSortingOrder(-1);
             t.AddProbe(t.Box(low, "D", {325, 300}, {50, 50}));
         },
         {"C:down", "C:up", "C:click"}},
        {"a disabled canvas is not hit",
         [](EventSystemTest& t) {
             Node* top = t.scene->CreateRoot("TopCanvas");
             auto* c = top->AddComponent<Canvas>();
             // Order 5 would win the press if the canvas were enabled, so B receiving it shows
             // that the disabled canvas was skipped.
             c->SetSortingOrder(5);
             t.AddProbe(t.Box(top, "C", {325, 300}, {50, 50}));
             c->SetEnabled(false);
         },
         {"B:down", "B:up", "B:click"}},
        {"an inactive node is not hit",
         [](EventSystemTest& t) { t.canvas->Find("B")->SetActive(false); },
         {"A:down", "A:up", "A:click"}},
    };
    for (const auto& c : cases) {
        // The framework runs SetUp once per test, not once per row. Without this call the boxes
        // and log entries of earlier rows would pile up.
        SetUp();
        AddProbe(Box(canvas, "A", {300, 300}, {100, 100}));
        AddProbe(Box(canvas, "B", {350, 300}, {100, 100}));
        // Runs after both boxes exist, since the rows look up B by name, and before the tap, so
        // the changes apply to the press itself.
        c.build(*this);
        Tap(overlap);
        EXPECT_EQ(*log, c.expected) << c.name;
    }
}

TEST_F(EventSystemTest, RaycastAllIsFrontToBackWithLayers) {
    Node* a = Box(canvas, "A", {300, 300}, {100, 100});
    // B spans x from 270 to 370 and A from 250 to 350. Both contain 310, while 260 lies in A
    // alone.
    Node* b = Box(canvas, "B", {320, 300}, {100, 100});
    b->SetLayer("UI");
    Box(canvas, "Elsewhere", {900, 900}, {10, 10});
    auto hits = EventSystem::Get().RaycastAll({310, 300});
    ASSERT_EQ(hits.size(), 2u);
    // B was created later and so is in front, which makes it the first hit.
    EXPECT_EQ(hits[0].node.Get(), b);
    EXPECT_EQ(hits[0].layer, "UI");
    EXPECT_EQ(hits[1].node.Get(), a);
    EXPECT_EQ(hits[1].layer, "Default");
    // True because B is in the UI layer. Being over a raycast target isn't enough, as the next
    // check shows with A.
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUIObject({310, 300}));
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUIObject({260, 300}));  // only A, layer Default
    EXPECT_TRUE(EventSystem::Get().RaycastAll({10, 10}).empty());
}

TEST_F(EventSystemTest, UpGoesToThePressedObjectAndClickNeedsTheSameOne) {
    AddProbe(Box(canvas, "A", {200, 200}, {100, 100}));
    AddProbe(Box(canvas, "B", {600, 200}, {100, 100}));
    Down({200, 200});
    // The release is 400 points from the press with no move event queued. The release position
    // itself counts as movement, so the drag begins and is reported before the up.
    Up({600, 200});  // released over B: A gets its up, nobody gets a click
    // The move past the threshold on the way makes it a drag of A, which ends at the release.
    EXPECT_EQ(*log, (Steps{"A:down", "A:begin", "A:drag", "A:up", "A:end"}));
}

TEST_F(EventSystemTest, DragThresholdAndReleaseOrder) {
    Probe* p = AddProbe(Box(canvas, "A", {500, 500}, {400, 400}));
    Down({500, 500});
    Move({509, 500});  // 9 points: not yet a drag
    EXPECT_EQ(*log, (Steps{"A:down"}));
    Move({510, 500});  // 10 points: begin-drag, then drag in the same frame
    EXPECT_EQ(*log, (Steps{"A:down", "A:begin", "A:drag"}));
    // The delta runs from the previous pointer position, 509 to 510, and not from the press point,
    // which would give 10.
    EXPECT_EQ(p->lastDelta, Vector2(1, 0));
    // An idle frame while the pointer is held must add no drag call. The complete log at the end
    // would show one.
    Frame();  // no movement: no drag
    Move({530, 520});
    EXPECT_EQ(p->lastDelta, Vector2(20, 20));
    Up({530, 520});
    // Two drags for the two moves past the threshold; releasing at the last position adds none.
    // The click still comes after a drag because the release is over the pressed object, and it
    // falls between up and end.
    EXPECT_EQ(*log, (Steps{"A:down", "A:begin", "A:drag", "A:drag", "A:up", "A:click", "A:end"}));
}

TEST_F(EventSystemTest, EventsInOneFrameRunPressMoveRelease) {
    AddProbe(Box(canvas, "A", {500, 500}, {400, 400}));
    // Queues a whole gesture before a single frame. The frame must deliver it in gesture order
    // instead of losing the short press.
    InputQueue::PointerDown(0, {500, 500});
    InputQueue::PointerMove(0, {520, 500});
    InputQueue::PointerMove(0, {540, 500});
    InputQueue::PointerUp(0, {540, 500});
    Frame();
    // The two queued moves, to 520 and then 540, give a single drag call, since movement is
    // reported once per frame.
    EXPECT_EQ(*log, (Steps{"A:down", "A:begin", "A:drag", "A:up", "A:click", "A:end"}));
}

TEST_F(EventSystemTest, ReceiverHiddenMidPressLosesThePress) {
    struct Case {
        const char* name;
        std::function<void(Node*)> hide;
        std::function<void(Node*)> showAgain;
        // False for the rows that hide and show again without a frame in between. A check made
        // just once per frame would find the receiver present again and miss the change, so those
        // rows need the loss to be noticed anyway.
        bool frameBetween = true;
    };
    const Case cases[] = {
        {"deactivated and shown again at once", [](Node* n) { n->SetActive(false); },
         [](Node* n) { n->SetActive(true); }, false},
        {"handler disabled and enabled again at once",
         [](Node* n) { n->GetComponent<Probe>()->SetEnabled(false); },
         [](Node* n) { n->GetComponent<Probe>()->SetEnabled(true); }, false},
        {"deactivated, shown again before release", [](Node* n) { n->SetActive(false); },
         [](Node* n) { n->SetActive(true); }},
        {"parent deactivated", [](Node* n) { n->Parent()->SetActive(false); },
         [](Node* n) { n->Parent()->SetActive(true); }},
        {"handler disabled, enabled again", [](Node* n) { n->GetComponent<Probe>()->SetEnabled(false); },
         [](Node* n) { n->GetComponent<Probe>()->SetEnabled(true); }},
        {"destroyed", [](Node* n) { Destroy(n); }, nullptr},
    };
    for (const auto& c : cases) {
        SetUp();
        Node* holder = canvas->CreateChild("Holder");
        // The box sits under a holder so that one row can hide it through its parent, leaving the
        // box's own active flag untouched.
        Node* a = Box(holder, "A", {500, 500}, {400, 400});
        AddProbe(a);
        Down({500, 500});
        Move({520, 500});
        // Makes sure that a press and a drag are really in progress before the receiver is hidden.
        // Otherwise the unchanged log at the end would prove nothing.
        ASSERT_EQ(*log, (Steps{"A:down", "A:begin", "A:drag"})) << c.name;
        c.hide(a);
        if (c.frameBetween) Frame();
        // The destroyed row has no way back and leaves this function empty, and calling an empty
        // std::function throws.
        if (c.showAgain) c.showAgain(a);
        Move({560, 500});
        Up({560, 500});
        // Nothing may be added, not even an up or an end, although in the other rows the receiver
        // is back under the pointer when it lifts. Coming back doesn't restore the press.
        EXPECT_EQ(*log, (Steps{"A:down", "A:begin", "A:drag"})) << c.name;
    }
}

TEST_F(EventSystemTest, HiddenDuringTheSameFramesHandlerBeforeRelease) {
    // A pointer-down handler that hides the drag receiver: the drag receiver never hears of it.
    Node* scroll = Box(canvas, "S", {500, 500}, {400, 400});
    AddProbe(scroll);
    Node* child = Box(scroll, "C", {500, 500}, {100, 100});
    // The press goes to C, which handles just pointer-down. The drag handler is found further up,
    // on S, so one touch has two different receivers.
    child->AddComponent<DownOnly>(log);
    Down({500, 500});
    // Hides S, and with it its child C, after C has received its press and before S has heard
    // anything.
    scroll->SetActive(false);
    Frame();
    scroll->SetActive(true);
    // 40 points is well past the drag threshold, so S would log begin and drag here if it still
    // held its claim.
    Move({540, 500});
    Up({540, 500});
    // S is visible again and under the pointer, but it gets no begin, drag or end, and no up or
    // click either.
    EXPECT_EQ(*log, (Steps{"C:down"}));
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
    struct Case {
        const char* name;
        std::function<void(Node* button)> setup;
        int clicks;
    };
    const Case cases[] = {
        {"interactable", [](Node*) {}, 1},
        {"button not interactable", [](Node* b) { b->GetComponent<Button>()->SetInteractable(false); }, 0},
        {"group above not interactable",
         [](Node* b) { b->Parent()->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
        {"group ignoring its parents restores it",
         [](Node* b) {
             // The group on the panel blocks the button. The button's own group ignores its
             // parents, which cuts that block off, and since it is interactable itself the click
             // goes through.
             b->Parent()->AddComponent<CanvasGroup>()->SetInteractable(false);
             b->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         1},
        {"disabled button", [](Node* b) { b->GetComponent<Button>()->SetEnabled(false); }, 0},
        {"hidden button", [](Node* b) { b->SetActive(false); }, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Node* panel = canvas->CreateChild("Panel");
        Node* b = Box(panel, "Button", {540, 960}, {300, 120});
        auto* button = b->AddComponent<Button>();
        // The listener refers to this local, so the button must not be clicked after the row ends.
        // The tap below is the last input, and the next SetUp clears the world.
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        // Runs after the button and its listener are in place, so a row changes just the state
        // under test.
        c.setup(b);
        Tap({540, 960});
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(EventSystemTest, NonInteractableGroupStillDeliversOtherHandlers) {
    Node* a = Box(canvas, "A", {500, 500}, {100, 100});
    AddProbe(a);
    // Interactability is a matter for buttons and isn't applied to event delivery in general. To
    // keep events from other handlers, a group has to stop blocking raycasts instead.
    a->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap({500, 500});
    EXPECT_EQ(*log, (Steps{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, ScrollDragTakesThePressFromTheButton) {
    Node* view = Box(canvas, "View", {540, 960}, {800, 1200});
    auto* scroll = view->AddComponent<ScrollRect>();
    Node* content = canvas->CreateChild("Content");
    content->SetParent(view);
    // Anchored to the view's top edge and stretched across its width, with the pivot at the top.
    // An anchored y of 0 therefore shows the start of the content, and a larger y moves it up.
    content->Transform().SetAnchors({0, 1}, {1, 1});
    content->Transform().SetPivot({0.5f, 1});
    // 3000 high in a view of 1200 leaves 3000 - 1200 = 1800 to scroll.
    content->Transform().SetSizeDelta({0, 3000});
    content->Transform().SetAnchoredPosition({0, 0});
    scroll->SetContent(&content->Transform());
    // The tile covers y from 1100 to 1300 and belongs to the content, so it scrolls along. A press
    // on it finds the button first and the scroll view as the drag handler further up.
    Node* tile = Box(content, "Tile", {540, 1200}, {300, 200});
    auto* button = tile->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Runs a frame before the first read, and the untouched view then reports 1, which stands for
    // the top.
    Frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);

    Down({540, 1200});
    EXPECT_TRUE(button->isPressed());
    Move({540, 1300});                  // drag up by 100: content moves up by 100
    EXPECT_FALSE(button->isPressed());  // pointer-up went to the button when the drag began
    EXPECT_NEAR(content->Transform().anchoredPosition().y, 100, 1e-3f);
    Up({540, 1300});
    // The tile moved up with the content and now covers 1200 to 1400, so the release at 1300 is
    // still over it. The click is missing because the drag took the press away, not because the
    // pointer left the tile.
    EXPECT_EQ(clicks, 0);
    // Dragging down past the top is clamped.
    Down({540, 1200});
    // 500 points down from an offset of 100 would give -400, and the content stops at 0.
    Move({540, 700});
    Up({540, 700});
    EXPECT_NEAR(content->Transform().anchoredPosition().y, 0, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    // Position 0 is the bottom end, where the content is shifted by the full range of 1800.
    EXPECT_NEAR(content->Transform().anchoredPosition().y, 1800, 1e-3f);
    // A tap without movement still clicks the tile.
    scroll->SetVerticalNormalizedPosition(1);
    // Scrolling back to the top first puts the tile under this point again.
    Tap({540, 1200});
    EXPECT_EQ(clicks, 1);
}

// The app leaving the front lets go of every held touch: a drag in progress ends where it is,
// once, and the player's own lift that comes later (or moves before it) no longer reach anyone.
TEST_F(EventSystemTest, ReleasingHeldPointersEndsEachPressOnce) {
    AddProbe(Box(canvas, "A", {500, 500}, {400, 400}));
    // Both touch modes run on the same box without a new SetUp, which is why the log is cleared in
    // each round.
    for (const bool multiTouch : {true, false}) {
        SCOPED_TRACE(multiTouch ? "multi-touch" : "single touch");
        log->clear();
        Input::SetMultiTouchEnabled(multiTouch);
        Down({500, 500});
        Move({540, 500});
        // Called between frames. The handlers and the button state are checked after the next
        // frame, which delivers the release.
        Input::ReleaseHeldPointers();
        Frame();
        // The release happens at the last position, 540, which is still over A, so the receiver
        // gets the full ending, click included.
        EXPECT_EQ(*log, (Steps{"A:down", "A:begin", "A:drag", "A:up", "A:click", "A:end"}));
        // Polling code sees the same release: up is true for this one frame, and the button no
        // longer counts as held.
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
        EXPECT_FALSE(Input::GetMouseButton(0));
        Frame();
        EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "lifted once";
        // Same pointer id as the released touch. Its remaining moves and its lift have to be
        // swallowed until a new press arrives.
        Move({600, 500});
        Up({600, 500});
        EXPECT_EQ(log->size(), 6u) << "the late lift of a released touch is dropped";
        EXPECT_FALSE(Input::GetMouseButtonUp(0));
        Tap({500, 500});
        // Six entries from the drag plus down, up and click from this tap. The id is usable again
        // as soon as a new press comes in.
        EXPECT_EQ(log->size(), 9u) << "the next press is a new touch";
        Input::ReleaseHeldPointers();  // nothing held: nothing to release
        Frame();
        EXPECT_EQ(log->size(), 9u);
    }
}

TEST_F(EventSystemTest, MultiTouchOffIgnoresTheSecondTouch) {
    Input::SetMultiTouchEnabled(false);
    AddProbe(Box(canvas, "A", {300, 300}, {200, 200}));
    AddProbe(Box(canvas, "B", {800, 300}, {200, 200}));
    Down({300, 300}, 0);
    Down({800, 300}, 1);  // ignored
    EXPECT_EQ(Input::touchCount(), 1);
    Up({300, 300}, 0);
    // With the first touch gone there would be room for this one, but a touch ignored at its press
    // stays ignored until it lifts.
    Move({820, 300}, 1);  // still ignored after the first lifted
    Up({820, 300}, 1);
    EXPECT_EQ(*log, (Steps{"A:down", "A:up", "A:click"}));
    EXPECT_EQ(Input::touchCount(), 0);
    // The same id works now because its earlier touch has ended, so being ignored belongs to a
    // touch and not to the id.
    Tap({800, 300}, 1);  // once lifted, a new touch is the first touch
    EXPECT_EQ(*log, (Steps{"A:down", "A:up", "A:click", "B:down", "B:up", "B:click"}));

    // On: both touches are independent pointers.
    log->clear();
    Input::SetMultiTouchEnabled(true);
    Down({300, 300}, 0);
    Down({800, 300}, 1);
    EXPECT_EQ(Input::touchCount(), 2);
    Up({800, 300}, 1);
    Up({300, 300}, 0);
    // The touches are lifted in the opposite order to the presses. Each up and click still goes to
    // the box where that touch began.
    EXPECT_EQ(*log, (Steps{"A:down", "B:down", "B:up", "B:click", "A:up", "A:click"}));

    // Switched off while two touches are down: the later one stops existing at once.
    log->clear();
    Down({300, 300}, 0);
    Down({800, 300}, 1);
    Input::SetMultiTouchEnabled(false);
    // Checked without running a frame, so the count has to change inside the setter call.
    EXPECT_EQ(Input::touchCount(), 1);
    Up({800, 300}, 1);
    Up({300, 300}, 0);
    // B is left with a down and no matching up, since its touch is dropped silently. Handlers
    // can't count on an up following every down.
    EXPECT_EQ(*log, (Steps{"A:down", "B:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, PollingAndKeys) {
    // There is no box under the pointer in this test: polling reports the raw pointer state
    // whether or not anything was hit.
    Down({100, 200});
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));
    Move({110, 220});
    // The down flag holds for the press frame only. Here the button is still held, but the move
    // has started a new frame.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(110, 220));
    Up({110, 220});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    int f4 = 0;
    // The hook refers to the local counter, so it must be unbound before the test returns. The
    // token is what identifies it for that.
    auto token = KeyHooks::Bind(Key::F4, "test", [&] { ++f4; });
    // KeyPress queues a complete tap. The key reads as down in the next frame and as lifted in the
    // one after, with no separate release call.
    InputQueue::KeyPress(Key::Back);
    InputQueue::KeyPress(Key::F4);
    Frame();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKey(Key::Back));
    EXPECT_EQ(f4, 1);
    Frame();  // down only in the frame whose input phase saw it; the tap lifts now
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_FALSE(Input::GetKey(Key::Back));
    EXPECT_TRUE(Input::GetKeyUp(Key::Back));
    KeyHooks::Unbind(token);
    // Names needn't match the enumerator: escape maps to the Back key. An unknown name gives None
    // instead of an error.
    EXPECT_EQ(KeyFromName("escape"), Key::Back);
    EXPECT_EQ(KeyFromName("F12"), Key::F12);
    EXPECT_EQ(KeyFromName("nonsense"), Key::None);
}

TEST_F(EventSystemTest, PointerRecordStaysCurrentWhileHeldAndFreezesAfter) {
    AddProbe(Box(canvas, "A", {500, 500}, {400, 400}));
    Down({500, 500});
    // Fetched once and then read through the whole press, so later changes have to show up in this
    // same record.
    auto data = EventSystem::Get().PointerData(0);
    ASSERT_TRUE(data);
    // A move of (5, 7) is about 8.6 points, below the drag threshold. The position follows the
    // pointer even without a drag, while the press position stays where it was.
    Move({505, 507});
    EXPECT_EQ(data->position, Vector2(505, 507));
    EXPECT_EQ(data->pressPosition, Vector2(500, 500));
    Up({505, 507});
    EXPECT_TRUE(data->released);
    // After the lift the system no longer hands out a record for this id, but the one fetched
    // earlier can still be read and is marked as released.
    EXPECT_EQ(EventSystem::Get().PointerData(0), nullptr);
    Down({600, 600});
    // A new press gets its own record even though the id is the same, so a holder of the old one
    // can't mistake the new touch for its own.
    EXPECT_NE(EventSystem::Get().PointerData(0), data);
}

TEST_F(EventSystemTest, EventTriggerEntriesGetTheirKind) {
    Node* a = Box(canvas, "A", {500, 500}, {400, 400});
    auto* trigger = a->AddComponent<EventTrigger>();
    trigger->AddEntry(EventTriggerType::PointerDown, [&](PointerEventData& e) {
        log->push_back("down@" + std::to_string(int(e.position.x)));
    });
    trigger->AddEntry(EventTriggerType::PointerUp, [&](PointerEventData&) { log->push_back("up"); });
    // A second entry of a kind is added beside the first instead of replacing it. Both run on the
    // press, in the order they were added, and the up entry added between them waits for the
    // release.
    trigger->AddEntry(EventTriggerType::PointerDown, [&](PointerEventData&) { log->push_back("down2"); });
    Tap({510, 500});
    EXPECT_EQ(*log, (Steps{"down@510", "down2", "up"}));
}

}  // namespace
