// The drag-interface step frame on a small scene of its own: the tool's entrance, the hit test
// made in the drag callback (a press already over the target scores in the press frame), the
// overlap rules of a target list, the once-per-press return home, the snap, the claw button and
// the in-step offer answered once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/dragface/ClawButtonStep.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/StepOffer.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::InputQueue;
using engine::Vector2;
using engine::Vector3;
using RyxDrag::DragByInterface;

namespace {

// A step that drags its tool over a list of targets; every callback is recorded.
class ProbeStep : public MorviTransform::DragInterfaceStep {
    // Play starts the entrance and hooks up the tool in one go. From then on the tool's own drag
    // callback runs the hit test, and its end callback asks for the return.
    ENGINE_COMPONENT(ProbeStep, "CoreTest.DragFaceProbeStep")
public:
    void Play() override {
        EnterTool(tool, [this] {
            calls.push_back("ready");
            SetupHand();
        });
        // Set while the tool is still sliding in. That does no harm to the order of calls, because
        // the tool takes no drag before it has arrived.
        tool->SetCallbackWithAction([this] { calls.push_back("begin"); }, [this] { OnDrag(); },
                                    [this] { OnEnd(); });
    }
    void OnDrag() {
        HideHand();
        calls.push_back("drag");
        // Rebuilt for each test because a hit may have removed a target. It keeps the order of
        // targets, so the index returned below fits both lists.
        std::vector<engine::RectTransform*> live;
        for (engine::Node* t : targets) live.push_back(&t->Transform());
        // The entries are already the rectangles to test, so the accessor hands each one back
        // unchanged. A negative index means that nothing was hit.
        const int hit = FirstHit(&tool->Transform(), live, [](engine::RectTransform* r) { return r; });
        if (hit >= 0) hits.push_back(targets[static_cast<std::size_t>(hit)]->Name());
        // Erased after the name has been recorded, because the index then points at the next
        // target or past the end.
        if (hit >= 0 && removeOnHit) targets.erase(targets.begin() + hit);
    }
    void OnEnd() {
        calls.push_back("end");
        // Each request brings its own callback, so an accepted duplicate would show as a second
        // "home" in the log.
        for (int i = 0; i < resetsPerRelease; ++i)
            tool->ResetPosition(true, [this] { calls.push_back("home"); });
    }
    using DragInterfaceStep::Snap;

    DragByInterface* tool = nullptr;
    std::vector<engine::Node*> targets;
    std::vector<std::string> hits;  // names of the targets hit, one test per frame
    std::vector<std::string> calls;
    int resetsPerRelease = 1;
    bool removeOnHit = false;
};

// Counts the claw actions and opens the arming call to the test.
class ClawProbe : public MorviTransform::ClawButtonStep {
    ENGINE_COMPONENT(ClawProbe, "CoreTest.DragFaceClawProbe")
public:
    void Play() override {}
    void PerformClaw() override { ++performed; }
    using ClawButtonStep::ArmClawButton;
    int performed = 0;
};

class DragInterfaceStepTest : public coretest::CoreScene {
protected:
    // The tool, the hand and the hand's path must be in place before Play, so they are wired here.
    // Tool and hand start hidden, which leaves it to the step to show them.
    void SetUp() override {
        CoreScene::SetUp();
        engine::Input::SetMultiTouchEnabled(false);
        engine::Node* toolNode = MakeRect("Tool", kRest, {100, 100}, {0.5f, 0.5f});
        toolNode->AddComponent<engine::Image>();
        toolNode->SetActive(false);
        hand = MakeRect("Hand", {0, 0}, {40, 40}, {0.5f, 0.5f});
        hand->SetActive(false);
        engine::Node* p0 = MakeRect("P0", kRest, {10, 10}, {0.5f, 0.5f});
        engine::Node* p1 = MakeRect("P1", {500, 900}, {10, 10}, {0.5f, 0.5f});
        step = canvasNode->CreateChild("Step")->AddComponent<ProbeStep>();
        step->tool = toolNode->AddComponent<DragByInterface>();
        EXPECT_TRUE(coretest::SetField(*step, "_tfHand", &hand->Transform()));
        EXPECT_TRUE(coretest::SetRefList(
            *step, "_tfPathList", std::vector<const engine::Object*>{&p0->Transform(), &p1->Transform()}));
        Step();
    }
    // Plays the step and lets the tool arrive.
    void Enter() {
        // The slide takes 0.5 s and arrival starts the hand; the extra frame lets the hand appear
        // before a test goes on.
        step->Play();
        Advance(0.5);
        Step();
    }
    engine::Node* Target(const std::string& name, Vector2 pos, Vector2 size = {100, 100}) {
        engine::Node* t = MakeRect(name, pos, size, {0.5f, 0.5f});
        // The order of the calls is the order of the list, and so decides which of two overlapping
        // targets is hit.
        step->targets.push_back(t);
        return t;
    }
    // Queues the input and runs one frame, so each of these helpers has taken effect when it
    // returns.
    void Down(Vector2 p) { InputQueue::PointerDown(0, p), Step(); }
    void MoveTo(Vector2 p) { InputQueue::PointerMove(0, p), Step(); }
    void Up(Vector2 p) { InputQueue::PointerUp(0, p), Step(); }
    Vector3 ToolPos() const { return step->tool->Transform().position(); }

    static constexpr Vector2 kRest{800, 600};
    ProbeStep* step = nullptr;
    engine::Node* hand = nullptr;
};

TEST_F(DragInterfaceStepTest, ToolSlidesInFromTheRightAndIsDraggableOnlyOnArrival) {
    step->Play();
    EXPECT_TRUE(step->tool->GetNode().ActiveSelf());
    EXPECT_FALSE(step->tool->CanDrag());
    Step();
    EXPECT_GT(ToolPos().x, kRest.x) << "coming from the right, travelling left";
    // Pressed where the tool is at this moment and not at its rest point, so the press is refused
    // because dragging is off and not because it missed.
    Down({ToolPos().x, ToolPos().y});
    Up({ToolPos().x, ToolPos().y});
    EXPECT_TRUE(step->calls.empty()) << "a press during the entrance does nothing";
    Advance(0.5);
    ASSERT_EQ(step->calls, (std::vector<std::string>{"ready"}));
    EXPECT_TRUE(step->tool->CanDrag());
    // The return point is the place of arrival, although the tool was shown further to the right.
    EXPECT_FLOAT_EQ(step->tool->InitResetPosition().x, kRest.x);
    EXPECT_FLOAT_EQ(step->tool->InitResetPosition().y, kRest.y);
    Step();
    EXPECT_TRUE(hand->ActiveSelf()) << "the hand starts on arrival";
    // The hand is hidden by the drag callback, which already runs in the frame of the press.
    Down({kRest.x, kRest.y});
    EXPECT_FALSE(hand->ActiveSelf()) << "and hides as the player starts";
}

TEST_F(DragInterfaceStepTest, PressAlreadyOverTheTargetScoresInThePressFrameBeforeBegin) {
    // The target begins at x = 810 and the tool ends at 850. No movement is needed for a hit.
    Target("Target", {kRest.x + 60, kRest.y});  // overlapping the resting tool by 40
    Enter();
    Down({kRest.x, kRest.y});
    ASSERT_EQ(step->hits, (std::vector<std::string>{"Target"})) << "scored inside the press";
    ASSERT_GE(step->calls.size(), 3u);
    // Entry 0 is the "ready" of the entrance. The drag callback comes before "begin", so a step
    // cannot count on its begin callback to prepare the first hit test.
    EXPECT_EQ(step->calls[1], "drag");
    EXPECT_EQ(step->calls[2], "begin");
}

TEST_F(DragInterfaceStepTest, OverlapRulesOfATargetList) {
    // The tool (100 x 100, held: 110 x 110) is carried so that its centre lands on `at`; targets
    // 100 x 100.
    struct Case {
        const char* what;
        std::vector<Vector2> targets;
        std::vector<bool> active;
        Vector2 at;
        bool removeOnHit;
        std::vector<std::string> hits;  // the targets hit in two frames with the tool at `at`
    };
    const Vector2 a{300, 1000}, b{330, 1000};
    // Held, the tool reaches 55 from its centre and a target 50, so they touch at a distance of
    // 105 and overlap from 104 on. The two-target rows put the targets at 30 and 0 from the tool:
    // both overlap, and the list order picks the first.
    const std::vector<Case> cases = {
        {"edges only touch", {{a.x + 105, a.y}}, {true}, a, false, {}},
        {"corners only touch", {{a.x + 105, a.y + 105}}, {true}, a, false, {}},
        {"one unit of overlap", {{a.x + 104, a.y}}, {true}, a, false, {"T0", "T0"}},
        {"inactive target", {a}, {false}, a, false, {}},
        {"two targets under the tool: the first in list order only",
         {b, a},
         {true, true},
         a,
         false,
         {"T0", "T0"}},
        {"the second one in a later frame once the first is taken",
         {b, a},
         {true, true},
         a,
         true,
         {"T0", "T1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (std::size_t t = 0; t < c.targets.size(); ++t)
            Target("T" + std::to_string(t), c.targets[t])->SetActive(c.active[t]);
        step->removeOnHit = c.removeOnHit;
        Enter();
        // The tool at rest is far from the targets, so no hit happens here and the removing row
        // still has both when counting starts.
        Down({kRest.x, kRest.y});
        step->hits.clear();
        MoveTo(c.at);  // this frame's test still sees the tool where it was; it moves after
        step->hits.clear();
        // The finger does not move in these two frames, yet the drag callback runs in both, hence
        // two entries for a target that stays.
        Step(2);
        EXPECT_EQ(step->hits, c.hits);
        Up(c.at);
    }
}

TEST_F(DragInterfaceStepTest, ResetAskedTwiceInOnePressReturnsOnceAndTheNextPressMayReturnAgain) {
    step->resetsPerRelease = 2;
    Enter();
    // The second round shows that the guard against a double return is lifted by a new press and
    // does not last for the life of the tool.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        step->calls.clear();
        Down({kRest.x, kRest.y});
        MoveTo({300, 1200});
        Up({300, 1200});
        EXPECT_FALSE(step->tool->CanDrag()) << "dragging off during the return";
        // The return takes up to 0.2 s; dragging comes back on with the arrival.
        Advance(0.2);
        Step();
        EXPECT_EQ(std::count(step->calls.begin(), step->calls.end(), "home"), 1);
        EXPECT_FLOAT_EQ(ToolPos().x, kRest.x);
        EXPECT_FLOAT_EQ(ToolPos().y, kRest.y);
        EXPECT_TRUE(step->tool->CanDrag());
    }
}

TEST_F(DragInterfaceStepTest, SnapTakesTheToolAwayAndCarriesItToThePointWithItsTurn) {
    Enter();
    Down({kRest.x, kRest.y});
    MoveTo({400, 900});
    bool arrived = false;
    step->Snap(step->tool, {250, 1100, 0}, -13.0f, [&] { arrived = true; });
    EXPECT_FALSE(step->tool->CanDrag());
    // Holding enlarged the tool to 1.1. Snap ends the hold without a release, so it has to put the
    // scale back itself.
    EXPECT_FLOAT_EQ(step->tool->Transform().localScale().x, 1.0f) << "the enlarged size restored";
    // The finger is still down. The count is kept so that the later move and release can be shown
    // to add nothing to the log.
    const std::size_t calls = step->calls.size();
    MoveTo({600, 300});
    Up({600, 300});
    EXPECT_EQ(step->calls.size(), calls) << "no callback is left on the tool";
    Advance(0.2);
    EXPECT_TRUE(arrived);
    // The tool reaches the snap point although the finger went elsewhere in the meantime.
    EXPECT_NEAR(ToolPos().x, 250, 1e-3);
    EXPECT_NEAR(ToolPos().y, 1100, 1e-3);
    // Euler angles are read back between 0 and 360, so a turn of -13 appears as 360 - 13 = 347.
    EXPECT_NEAR(step->tool->Transform().localEulerAngles().z, 347.0f, 1e-3);
}

TEST_F(DragInterfaceStepTest, ClawButtonIgnoresTapsBeforeItIsArmedAndAfterTheFirst) {
    engine::Node* buttonNode = MakeRect("Claw", {540, 700}, {200, 200}, {0.5f, 0.5f});
    buttonNode->AddComponent<engine::Image>();
    auto* button = buttonNode->AddComponent<engine::Button>();
    engine::Node* pointer = MakeRect("ClawHand", {540, 600}, {40, 40});
    pointer->SetActive(false);
    auto* claw = canvasNode->CreateChild("ClawStep")->AddComponent<ClawProbe>();
    EXPECT_TRUE(coretest::SetField(*claw, "_btnStartClaw", button));
    EXPECT_TRUE(coretest::SetField(*claw, "_goHandTutorial", pointer));
    Step();
    auto tap = [&] {
        Down({540, 700});
        Up({540, 700});
    };
    // The button can already be pressed at this point, so it is the step that has to ignore a tap
    // before arming.
    tap();
    EXPECT_EQ(claw->performed, 0);
    claw->ArmClawButton();
    EXPECT_TRUE(pointer->ActiveSelf());
    // The first tap performs the claw, hides the pointer and disarms the step in one go; a further
    // claw would need arming again.
    tap();
    EXPECT_EQ(claw->performed, 1);
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_FALSE(claw->IsClawArmed());
    tap();
    EXPECT_EQ(claw->performed, 1);
}

TEST_F(DragInterfaceStepTest, OfferAnswersOnceAndLeavesBothEvents) {
    struct Case {
        const char* what;
        bool firstAccept;
    };
    for (const Case& c : {Case{"accept first", true}, Case{"refuse first", false}}) {
        SCOPED_TRACE(c.what);
        int accepted = 0, refused = 0;
        {
            MorviTransform::StepOffer offer;
            offer.Listen(
                step, [&] { ++accepted; }, [&] { ++refused; });
            (c.firstAccept ? UIScreenAdsTool::OnAcceptWatchAds : UIScreenAdsTool::OnRefuseWatchAds)();
            UIScreenAdsTool::OnAcceptWatchAds();
            UIScreenAdsTool::OnRefuseWatchAds();
            EXPECT_FALSE(offer.IsListening());
        }
        EXPECT_EQ(accepted, c.firstAccept ? 1 : 0);
        EXPECT_EQ(refused, c.firstAccept ? 0 : 1);
    }
    // Left unanswered: the holder's end takes both subscriptions away.
    int answers = 0;
    {
        MorviTransform::StepOffer offer;
        offer.Listen(
            step, [&] { ++answers; }, [&] { ++answers; });
    }
    // Raised after the inner block has ended the offer's life, so a count of zero means that its
    // destructor removed both listeners.
    UIScreenAdsTool::OnAcceptWatchAds();
    UIScreenAdsTool::OnRefuseWatchAds();
    EXPECT_EQ(answers, 0);
}

}  // namespace
