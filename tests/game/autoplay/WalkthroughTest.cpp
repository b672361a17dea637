// The walkthrough format (faults named with file, run, step and member) and the player's rules:
// it waits for a node to be ready, acts only through input, ends a gesture when the tool lets go
// and fails with the reason when a node never becomes ready.

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/autoplay/Walkthrough.h"
#include "game/autoplay/WalkthroughPlayer.h"
#include "game/core/drag/DragDropController.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/GameHarness.h"

using autoplay::WalkRun;
using autoplay::WalkStep;
using autoplay::Walkthrough;
using autoplay::WalkthroughPlayer;
using engine::Node;
using engine::Vector2;

namespace {

// ---- format ---------------------------------------------------------------------------------

TEST(WalkthroughFormat, ReadsStepsWithTheirDefaults) {
    std::string error;
    auto w = Walkthrough::Parse(R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [
        {"tapLevel": "UFO"},
        {"drag": "~/Tools/Crowbar", "to": "~/T1", "by": "~/Tools/Crowbar/HitPoint"},
        {"rub": "~/Card", "with": "~/Tools/Towel", "passes": 2, "timeout": 5},
        {"offer": "refuse"}, {"wait": 1.5}, {"swipe": "~/A", "direction": "Left"},
        {"waitScreen": "FinishScreen", "note": "done"} ],
        "expect": { "animations": ["x", "y"], "absent": ["z"], "last": "y" } } ] })",
                                "t.json", error);
    ASSERT_TRUE(w) << error;
    // The text names no character, so this is the default path.
    EXPECT_EQ(w->character, "~/Character/Skeleton");
    const WalkRun& r = w->runs.at(0);
    ASSERT_EQ(r.steps.size(), 7u);
    EXPECT_EQ(r.steps[0].kind, WalkStep::Kind::TapLevel);
    // The value of the action member ends up in path, here a level name instead of a node path.
    EXPECT_EQ(r.steps[0].path, "UFO");
    EXPECT_EQ(r.steps[1].by, "~/Tools/Crowbar/HitPoint");
    // The drag gives neither frames nor timeout, so both are defaults; the rub below names its own
    // timeout of 5.
    EXPECT_EQ(r.steps[1].frames, 20);
    EXPECT_EQ(r.steps[1].timeout, 30);
    EXPECT_EQ(r.steps[2].passes, 2);
    EXPECT_EQ(r.steps[2].timeout, 5);
    EXPECT_FALSE(r.steps[3].accept);
    EXPECT_EQ(r.steps[4].seconds, 1.5);
    // The direction word becomes a unit vector: Left is -1 along x.
    EXPECT_EQ(r.steps[5].direction, (Vector2{-1, 0}));
    // "expect" names no screen, so the default stands. Tests that run without that screen have to
    // clear it.
    EXPECT_EQ(r.expect.screen, "FinishScreen");
    EXPECT_EQ(r.expect.animations, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(r.expect.last, "y");
}

// Each text holds one fault, and the message has to contain the given fragment. Steps count from
// 0, so the fault in the second step of run "a" is reported as step 1.
TEST(WalkthroughFormat, FaultsNameWhereTheyAre) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {R"({ "level": "UFO", "runs": [ )", "w.json: malformed JSON"},
        {R"({ "runs": [ { "steps": [] } ] })", "w.json: no \"level\""},
        {R"({ "level": "UFO", "runs": [] })", "\"runs\" must be a non-empty list"},
        {R"({ "level": "UFO", "levels": 1, "runs": [ { "steps": [] } ] })", "unknown member 'levels'"},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [ {"tap": "/A"}, {"tap": "/A", "drag": "/B"} ] } ] })",
         "w.json: run \"a\", step 1: two actions in one step"},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [ {"poke": "/A"} ] } ] })",
         "step 0: no action"},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [ {"tap": "/A", "frames": 3} ] } ] })",
         "'frames' does not belong to a 'tap' step"},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [ {"drag": "/A", "to": "/B", "over": "/C"} ] } ] })",
         "'over' does not belong to a 'drag' step"},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [ {"drag": "/A"} ] } ] })",
         "a drag needs \"to\""},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [ {"offer": "maybe"} ] } ] })",
         "offer must be \"accept\" or \"refuse\""},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [ {"wait": -1} ] } ] })",
         "wait must be a number >= 0"},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [ {"tap": ""} ] } ] })",
         "tap must be a non-empty string"},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [ {"swipe": "/A", "direction": "Up-ish"} ] } ] })",
         "direction must be Up, Down, Left or Right"},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [] }, { "name": "a", "steps": [] } ] })",
         "run \"a\": a second run of this name"},
        {R"({ "level": "UFO", "runs": [ { "name": "a", "steps": [], "expect": { "final": "x" } } ] })",
         "run \"a\", expect: unknown member 'final'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // A faulty text yields no walkthrough at all, not a partial one, and the reason goes into
        // error.
        EXPECT_FALSE(Walkthrough::Parse(c.text, "w.json", error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(Walkthrough::Load("/nonexistent/w.json", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

TEST(WalkthroughFormat, EveryShippedWalkthroughParses) {
    // A level is checked here only if it is in this list, so a new walkthrough needs its name
    // added.
    for (const char* level : {"UFO"}) {
        std::string error;
        auto w = Walkthrough::Load(Walkthrough::PathFor(level), error);
        ASSERT_TRUE(w) << error;
        // The level named inside the file must be the one the path was made for.
        EXPECT_EQ(w->level, level);
    }
}

// ---- player ---------------------------------------------------------------------------------

class PlayerTest : public ::testing::Test {
public:
    void SetUp() override { canvas = harness.CreateCanvas(); }

    Node* Rect(Node* parent, const std::string& name, Vector2 centre, Vector2 size, bool image = true) {
        Node* n = parent->CreateChild(name);
        auto& rt = n->Transform();
        // With both anchors in the parent's lower left corner, the centre counts from that corner.
        // Directly under the canvas this makes it a screen point; under a smaller parent it is an
        // offset from that parent's corner.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        // Without an image the node has a place and a size but nothing that a raycast can hit or
        // that could cover another node.
        if (image) n->AddComponent<engine::Image>();
        return n;
    }
    static WalkRun Run(std::vector<WalkStep> steps) {
        WalkRun r;
        r.name = "test";
        r.steps = std::move(steps);
        // The default expects a finish screen, which these tests never open, so a run would not
        // pass with it.
        r.expect.screen.clear();
        return r;
    }
    // The timeout is 2 s here instead of the format's 30, so a step that hangs fails soon.
    static WalkStep Step(WalkStep::Kind kind, std::string path, double timeout = 2) {
        WalkStep s;
        s.kind = kind;
        s.path = std::move(path);
        s.timeout = timeout;
        return s;
    }

    support::GameHarness harness;
    Node* canvas = nullptr;
    Walkthrough walkthrough;
};

TEST_F(PlayerTest, TapWaitsUntilTheButtonCanBeClicked) {
    Node* node = Rect(canvas, "Ok", {540, 900}, {300, 120});
    auto* button = node->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    WalkthroughPlayer player(walkthrough, Run({Step(WalkStep::Kind::Tap, "/Canvas/Ok")}));
    // Frame runs the game one frame further and is true while the run goes on. Thirty frames are
    // half a second, well inside the timeout of 2 s, so the step must still be waiting.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(player.Frame());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(player.pressFrames().empty());
    button->SetInteractable(true);
    EXPECT_EQ(player.Play(), WalkthroughPlayer::Status::Passed) << player.error();
    EXPECT_EQ(clicks, 1);
    // Interactable, still for two frames, then down and up.
    ASSERT_EQ(player.pressFrames().size(), 1u);
    // The press comes in the third frame after the 30 spent waiting; the count runs over the
    // player's whole life.
    EXPECT_EQ(player.pressFrames()[0], 30 + 3);
}

TEST_F(PlayerTest, AMovingButtonIsTappedAsItPassesOverTheOtherNode) {
    // Mark is 600 points below the bird's path, so the two never overlap: the pass is judged
    // sideways.
    Node* mark = Rect(canvas, "Mark", {700, 600}, {200, 100}, false);
    Node* bird = Rect(canvas, "Bird", {100, 1200}, {180, 140});
    auto* button = bird->AddComponent<engine::Button>();
    std::vector<float> clickedAt;
    // Notes where the bird is at the click itself, since it has moved on by the time the run ends.
    button->onClick.AddListener([&] { clickedAt.push_back(harness.CentreOf(bird).x); });
    WalkStep tap = Step(WalkStep::Kind::Tap, "/Canvas/Bird", 5);
    tap.over = "/Canvas/Mark";
    WalkthroughPlayer player(walkthrough, Run({tap}));
    // 10 points a frame to the right: never still, so a plain tap would wait for ever.
    while (player.Frame()) {
        // The move comes after the player's frame, so the player sees the bird 10 points further
        // on in the next one.
        bird->Transform().SetAnchoredPosition(bird->Transform().anchoredPosition() + Vector2{10, 0});
        // Ends the test after 98 moves, when 100 + 98 * 10 reaches the screen's width, rather than
        // letting it run into the 5 s timeout.
        ASSERT_LT(bird->Transform().anchoredPosition().x, 1080) << "never tapped";
    }
    EXPECT_EQ(player.status(), WalkthroughPlayer::Status::Passed) << player.error();
    ASSERT_EQ(clickedAt.size(), 1u);
    // Pressed in the first frame within a quarter of the mark's width of its centre.
    EXPECT_NEAR(clickedAt[0], harness.CentreOf(mark).x - 50, 25);
    EXPECT_NE(tap.Describe().find("over /Canvas/Mark"), std::string::npos);
}

TEST_F(PlayerTest, ANodeThatNeverBecomesReadyFailsWithTheReason) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing", [] {}, "no such node"},
        {"covered",
         [&] {
             Rect(canvas, "Target", {540, 900}, {200, 200});
             // Created after Target and larger, so it lies on top and takes the hit at Target's
             // centre.
             Rect(canvas, "Cover", {540, 900}, {400, 400});
         },
         "covered by /Canvas/Cover"},
        {"hidden",
         [&] {
             Rect(canvas, "Target", {540, 900}, {200, 200})->SetActive(false);
         },
         "not active"},
        {"off screen",
         [&] {
             // Spans x 1400 to 1600, beyond the screen's width of 1080.
             Rect(canvas, "Target", {1500, 900}, {200, 200});
         },
         "off the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left; a name that case did not create is simply not found.
        for (auto& child : std::vector<Node*>{canvas->Find("Target"), canvas->Find("Cover")})
            if (child) engine::Destroy(child);
        // Lets the destroyed nodes be swept before new ones take the same paths.
        harness.Step();
        c.arrange();
        WalkthroughPlayer player(walkthrough, Run({Step(WalkStep::Kind::Tap, "/Canvas/Target", 0.5)}));
        EXPECT_EQ(player.Play(), WalkthroughPlayer::Status::Failed);
        // The message gives the node and the time waited, and the reason follows from the case.
        EXPECT_NE(player.error().find("/Canvas/Target not ready after 0.5"), std::string::npos)
            << player.error();
        EXPECT_NE(player.error().find(c.reason), std::string::npos) << player.error();
        // 0.5 s are 30 frames; two more are allowed for starting and ending the step.
        EXPECT_LE(player.frames(), 32);
    }
}

// A tool that hides itself when it reaches its target, as a crowbar does at a hit.
class HideOnArrival : public engine::Component {
    ENGINE_COMPONENT(HideOnArrival, "Tests.HideOnArrival")
public:
    // A Ref and not a plain pointer, so a target that has been destroyed reads as null in Update.
    engine::Ref<Node> target;
    void Update() override {
        // Measured from the tool's centre, not its tip. With the tip on the target the centre is
        // still 80 points away, so 150 is reached shortly before the drag would end.
        if (target && (target->Transform().position() - Transform().position()).Length() < 150)
            GetNode().SetActive(false);
    }
};
ENGINE_REGISTER_COMPONENT(HideOnArrival)

TEST_F(PlayerTest, DragMovesTheToolThroughInputAndStopsWhenItLetsGo) {
    Node* tool = Rect(canvas, "Tool", {900, 400}, {200, 80});
    tool->AddComponent<DragDropController>()->SetActive(true);
    // (20, 40) counts from the tool's lower left corner, (800, 360), so the tip is at (820, 400):
    // 80 points to the left of the tool's centre.
    Node* tip = Rect(tool, "Tip", {20, 40}, {20, 20}, false);
    Node* target = Rect(canvas, "Target", {300, 1200}, {100, 100}, false);

    WalkStep drag = Step(WalkStep::Kind::Drag, "/Canvas/Tool");
    drag.to = "/Canvas/Target";
    // The drag brings this node onto the target in place of the tool's own centre.
    drag.by = "/Canvas/Tool/Tip";
    drag.frames = 30;
    {
        // The tool's tip lands on the target; released there, the tool jumps back to its rest.
        WalkthroughPlayer player(walkthrough, Run({drag}));
        Vector2 tipOffset = WalkthroughPlayer::CentreOf(tip) - WalkthroughPlayer::CentreOf(tool);
        Vector2 lastTip;
        // The tip's place is recorded only while a finger is down. After the release the tool
        // returns to its rest, and a position read then would say nothing about where the drag
        // ended.
        while (player.Frame())
            if (engine::EventSystem::Get().HeldPointers().size() == 1)
                lastTip = WalkthroughPlayer::CentreOf(tip);
        ASSERT_TRUE(player.passed()) << player.error();
        EXPECT_LT((lastTip - WalkthroughPlayer::CentreOf(target)).Length(), 1.0f);
        EXPECT_LT((WalkthroughPlayer::CentreOf(tool) - Vector2{900, 400}).Length(), 1e-3f);
        // Makes sure that the check on the tip means something: had the tool's centre been brought
        // to the target, the tip would have missed it by far more than the 1 point allowed.
        EXPECT_GT(tipOffset.Length(), 50.0f);
    }
    {
        // A tool that hides on the way ends the drag there: the finger lifts at once.
        tool->AddComponent<HideOnArrival>()->target = target;
        WalkthroughPlayer player(walkthrough, Run({drag}));
        EXPECT_EQ(player.Play(), WalkthroughPlayer::Status::Passed) << player.error();
        EXPECT_FALSE(tool->ActiveSelf());
        // A whole drag has 30 moving frames after the wait and the press, so a count below 34
        // shows that it was cut short.
        EXPECT_LT(player.frames(), 3 + 1 + 30);
        // No finger may stay down after the tool has gone, or later steps would start with a held
        // pointer.
        EXPECT_TRUE(engine::EventSystem::Get().HeldPointers().empty());
    }
}

TEST_F(PlayerTest, RubCoversTheWholeCard) {
    Node* card = Rect(canvas, "Card", {540, 1000}, {300, 120}, false);
    auto* surface = card->AddComponent<engine::ScratchSurface>();
    card->AddComponent<engine::ScratchManager>();
    card->AddComponent<engine::ScratchProgress>();
    // The card itself takes no raycasts, so the rub has to work without finding it as a pointer
    // target.
    surface->SetRaycastTarget(false);
    // The step names no tool in "with", so the bare finger does the rubbing.
    WalkthroughPlayer player(walkthrough, Run({Step(WalkStep::Kind::Rub, "/Canvas/Card")}));
    EXPECT_EQ(player.Play(), WalkthroughPlayer::Status::Passed) << player.error();
    // The surface reports its own progress, which shows that the strokes reached nearly the whole
    // 300 by 120 card and not just its middle.
    EXPECT_GE(surface->Progress(), 0.95f);
    EXPECT_TRUE(engine::EventSystem::Get().HeldPointers().empty());
}

TEST_F(PlayerTest, WaitsCountGameTime) {
    // At half speed 0.5 game seconds take 60 frames.
    engine::Time::SetTimeScale(0.5f);
    harness.Step();
    WalkStep wait = Step(WalkStep::Kind::Wait, "");
    wait.seconds = 0.5;
    // Kept hidden so that the second step cannot finish early, which lets stepIndex show when the
    // wait is over.
    Rect(canvas, "Later", {100, 100}, {10, 10})->SetActive(false);
    WalkthroughPlayer player(walkthrough, Run({wait, Step(WalkStep::Kind::WaitActive, "/Canvas/Later", 2)}));
    // The count is tested first, so the loop stops at 59 frames without running a 60th. At 1/120 s
    // a frame that is just under the 0.5 s asked for.
    while (player.frames() < 59 && player.Frame()) {
    }
    EXPECT_EQ(player.stepIndex(), 0);
    // Sixty steps of 1/120 s add up to 0.5 only within rounding, so the wait may end in frame 60
    // or 61; two frames cover both.
    player.Frame();
    player.Frame();
    EXPECT_EQ(player.stepIndex(), 1);
    harness.Find("/Canvas/Later")->SetActive(true);
    EXPECT_EQ(player.Play(), WalkthroughPlayer::Status::Passed) << player.error();
    EXPECT_LE(player.frames(), 62);
}

// The second step has a timeout of just 0.1 s, far less than the ad lasts, so the run can pass
// only if the tap step itself waits until the ad has gone and Later is shown.
TEST_F(PlayerTest, AStepWaitsThroughTheAdItPutUpAndClosesItWhenItHasAButton) {
    struct Case {
        const char* name;
        bool window;        // the ad waits for its close button
        double minSeconds;  // real seconds from the tap to the next step, at least
        double maxSeconds;
    };
    // After the close the player waits out the close button's grace time (half a second).
    const std::vector<Case> cases = {
        {"headless: closes by the scenario after 2 s", false, 2.5, 2.75},
        {"window: the player presses its close button", true, 0.5, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        canvas = harness.CreateCanvas();
        // The settings are static and shared, so each case sets them before its ad starts; the
        // third value tells whether the ad waits for its close button.
        platform::Sdk::Configure({"", "", c.window});
        platform::AdFormatScenario ad;
        ad.showSeconds = 2;
        Node* later = Rect(canvas, "Later", {100, 100}, {10, 10});
        later->SetActive(false);
        // The closed handler runs long after the tap, so it holds a Ref and checks it before use.
        engine::Ref<Node> laterRef = later;
        auto* button = Rect(canvas, "Ok", {540, 900}, {300, 120})->AddComponent<engine::Button>();
        double tappedAt = -1;
        button->onClick.AddListener([&] {
            // Real time, because game time stands still while the ad shows and would measure
            // nothing.
            tappedAt = engine::Time::realtimeSinceStartup();
            platform::AdShowHandlers h;
            h.closed = [laterRef] {
                if (laterRef) laterRef->SetActive(true);
            };
            platform::Sdk::Context().screen.Play(
                platform::AdSlot::MaxInterstitial, ad, false, h, [](double delay, std::function<void()> fn) {
                    // The ad's delayed calls go to the SDK's scheduler and come back on the main
                    // thread, where the closed handler may touch nodes.
                    platform::Sdk::Context().scheduler.After(delay, platform::CallbackThread::Main,
                                                             std::move(fn));
                });
        });
        WalkthroughPlayer player(walkthrough, Run({Step(WalkStep::Kind::Tap, "/Canvas/Ok"),
                                                   Step(WalkStep::Kind::WaitActive, "/Canvas/Later", 0.1)}));
        // Stops as soon as the tap step is over, or the run has ended, so that the time read next
        // is the moment between the two steps.
        while (player.stepIndex() == 0 && player.Frame()) {
        }
        // Stays at -1 if the button was never clicked, and the time measured from it would be
        // meaningless.
        ASSERT_GE(tappedAt, 0);
        const double waited = engine::Time::realtimeSinceStartup() - tappedAt;  // the game stands still
        // Without a window the ad lasts 2 s and the grace time 0.5 s, so 2.5 at least; with a
        // window the close button ends it at once and 0.5 remains. The upper limits leave a
        // quarter of a second, 15 frames.
        EXPECT_GE(waited, c.minSeconds - 1e-6);
        EXPECT_LE(waited, c.maxSeconds);
        EXPECT_FALSE(platform::Sdk::Overlay().fullScreen.showing);
        EXPECT_EQ(player.Play(), WalkthroughPlayer::Status::Passed) << player.error();
    }
    // Puts the shared settings back to their defaults for the tests that follow.
    platform::Sdk::Configure({});
}

}  // namespace
