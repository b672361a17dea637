// The fixture drag-interface level, played from PlayLevel to its finish screen: a tutorial step
// whose hand shows the way while a blocker holds taps for one pass, then a wire step whose plug
// follows the dragged tool into its socket (the tool's collider goal test), the maze and the
// final animation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/UILineRenderer.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/lines/LineHandler.h"
#include "game/core/steps/LastStepController.h"
#include "game/core/steps/TutorialStepController.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "tests/game/core/LevelEnv.h"

using Spine = SpineHelper::SpineHelper;
using RyxDrag::DragByInterface;

namespace DragFixture {

// Drag the bandage onto the wound; the hand shows the way and taps are held for its first pass.
class BandageStep : public RyxCommon::TutorialStepController {
    ENGINE_COMPONENT(BandageStep, "DragFixture.BandageStep")
public:
    void Fields(engine::FieldVisitor& v) override {
        TutorialStepController::Fields(v);
        v.Field("_tool", _tool);
        v.Field("_target", _target);
    }
    // The node goes active first, then home is stored so the end callback can send the tool back
    // to it. The three callbacks are begin, drag and end: the first touch hides the hand, each
    // drag pass runs the overlap check, and a release short of the wound returns the tool.
    void Play() override {
        _tool->GetNode().SetActive(true);
        _tool->SetActiveDrag(true);
        _tool->SetInitPosition();
        _tool->SetCallbackWithAction([this] { HideHand(); }, [this] { OnDrag(); },
                                     [this] { _tool->ResetPosition(true, nullptr); });
        SetupHand();
        engine::StartTask(this, WaitPreventClick());
    }

private:
    // The tween is killed before the node goes off, so the looping hand movement doesn't run on
    // for a hidden object.
    void HideHand() {
        engine::Tween::Kill(tfHand.Get());
        tfHand->GetNode().SetActive(false);
    }
    void OnDrag() {
        if (!ItemHelper::IsOverlapping(&_tool->Transform(), _target.Get(), true)) return;
        // Drag is switched off and the listeners dropped before the animation starts, so further
        // passes can't start it again and a release can't send the tool home. The step completes
        // when the animation ends, not at the moment of contact.
        _tool->SetActiveDrag(false);
        _tool->RemoveAllEvent();
        Spine::OnComplete(
            Spine::SetAnimation(_skeletonGraphic.Get(), "happy", false),
            [this] {
                _tool->GetNode().SetActive(false);
                CompleteStep();
            },
            this);
    }
    engine::Ref<DragByInterface> _tool;
    engine::Ref<engine::RectTransform> _target;
};
ENGINE_REGISTER_COMPONENT(DragFixture::BandageStep)

// Carry the plug to its socket: the cable follows the tool's head until the tool's collider meets
// the socket; then the maze and the final animation.
class WireStep : public LastStepController {
    ENGINE_COMPONENT(WireStep, "DragFixture.WireStep")
public:
    static constexpr float kFinalTime = 2.5f;
    void Fields(engine::FieldVisitor& v) override {
        LastStepController::Fields(v);
        v.Field("_tool", _tool);
        v.Field("_cable", _cable);
        v.Field("_head", _head);
        v.Field("_socket", _socket);
    }
    // Just the end callback is needed here: an early release sends the tool home. Success comes
    // through the done callback, which the tool raises while its collider touches the goal, so
    // this step runs no overlap check of its own.
    void Play() override {
        _tool->GetNode().SetActive(true);
        _tool->SetActiveDrag(true);
        _tool->SetInitPosition();
        _tool->SetCallbackWithAction(nullptr, nullptr, [this] { _tool->ResetPosition(true, nullptr); });
        _tool->SetCallbackDone([this] { OnPlugged(); });
        _cable->StartCalculating();
        _cable->UpdatePlugPosition(_head.Get());
    }
    // The final animation loops and so has no end to wait for; Finish closes the step after a
    // fixed 2.5 seconds.
    void OnSolvedMaze() override {
        LastStepController::OnSolvedMaze();
        Spine::SetAnimation(_skeletonGraphic.Get(), "final", true);
        engine::StartTask(this, Finish());
    }

private:
    void OnPlugged() {
        if (_isPlugged) return;  // the goal test reports every frame of contact
        // The flag is needed besides RemoveAllEvent, which leaves done listeners in place.
        _isPlugged = true;
        _tool->SetActiveDrag(false);
        _tool->RemoveAllEvent();
        _tool->GetNode().SetActive(false);
        _cable->StopUpdate();
        // The cable has stopped following the tool, whose node is now off, so its end is fixed to
        // the socket. ToMaze lets the calculation go on for another half second before stopping
        // it.
        _cable->SetPlugPosition(_socket.Get());
        engine::StartTask(this, ToMaze());
    }
    engine::Task ToMaze() {
        co_await FrameWaitHelpers::Wait(this, 0.5f);
        _cable->StopCalculating();
        ShowMaze();
    }
    engine::Task Finish() {
        co_await FrameWaitHelpers::Wait(this, kFinalTime);
        CompleteStep();
    }
    engine::Ref<DragByInterface> _tool;
    engine::Ref<MorviTransform::Robot::UILine::LineHandler> _cable;
    engine::Ref<engine::RectTransform> _head;
    engine::Ref<engine::RectTransform> _socket;
    bool _isPlugged = false;
};
ENGINE_REGISTER_COMPONENT(DragFixture::WireStep)

}  // namespace DragFixture

namespace {

using State = UIItemTool::ToolState;
using engine::Vector2;

class DragInterfaceLevelTest : public coretest::LevelEnv {
protected:
    // Starts the fixture level the way a player would: boot to the lobby, play the level, wait for
    // the in-game screen and tap to start. The sounds and the skeleton are registered before the
    // boot. Tests begin with step 0 ready for its slot tap.
    void SetUp() override {
        LevelEnv::SetUp();
        for (const char* s : {"core/rub", "core/walk1", "core/walk2", "core/correct", "core/wrong"})
            engine::Assets::AddSound({s, 0.5f, 700.0f, "", ""});
        coretest::RegisterFixtureSkeleton("core/walker", "walker.json");
        ASSERT_TRUE(BootToLobby(coretest::FixtureText("DragInterfaceLevel.json")));
        const engine::Template* fixture = engine::Templates::Find(kTemplate);
        ASSERT_NE(fixture, nullptr);
        // The message indexes the first fault, which works because gtest evaluates it just when
        // the check fails and the list has an entry.
        ASSERT_TRUE(fixture->Faults().empty()) << fixture->Faults()[0].ToString();
        level = Play();
        ASSERT_NE(level, nullptr);
        harness->StepSeconds(3.6);
        ASSERT_TRUE(Screen<UIScreenIngame>()->isShowing);
        TapToStart();
    }
    engine::Node* Find(const std::string& path) { return level->GetNode().Find(path); }
    Vector2 Centre(const std::string& path) { return support::GameHarness::CentreOf(Find(path)); }
    MorviTransform::LevelController* level = nullptr;
};

TEST_F(DragInterfaceLevelTest, PlaysFromPlayLevelToTheFinishScreen) {
    engine::LogCapture logs;

    // Step 0: the blocker holds taps for exactly one pass of the hand (1.2 s).
    TapSlot(0);
    const double tapped = Now();
    engine::Node* blocker = Find("Blocker");
    EXPECT_TRUE(blocker->ActiveSelf());
    harness->Step();
    EXPECT_TRUE(Find("Hand")->ActiveSelf()) << "shown when its path tween starts";
    const Vector2 bandageHome = Centre("Bandage");
    harness->Press(bandageHome);
    harness->Move({500, 500});
    EXPECT_EQ(Centre("Bandage").x, bandageHome.x) << "the press went to the blocker";
    harness->Release({500, 500});
    harness->StepUntil([&] { return !blocker->ActiveSelf(); }, 120);
    // The tolerance is one frame at 60 per second, since the blocker goes off on a frame boundary.
    EXPECT_NEAR(Now() - tapped, 1.2, 1.0 / 60 + 1e-6);
    harness->StepSeconds(0.3);
    engine::Vector3 hand = Find("Hand")->Transform().position();
    EXPECT_GT(hand.y, 520) << "the hand travels along its path, looping";

    harness->Drag(Centre("Bandage"), Centre("Character/Skeleton/Wound"), 12);
    EXPECT_FALSE(Find("Hand")->ActiveSelf()) << "hidden as the player starts";
    EXPECT_TRUE(
        Spine::IsPlayingAnimation(Find("Character/Skeleton")->GetComponent<engine::SkeletonView>(), "happy"));
    harness->StepUntil([&] { return SlotState(0) == State::Done; }, 120);
    ASSERT_EQ(SlotState(0), State::Done);
    harness->StepSeconds(2.05);
    ASSERT_EQ(SlotState(1), State::Unlocked);

    // Step 1: carry the plug; the cable's last point follows the tool's head.
    harness->StepSeconds(0.5);
    TapSlot(1);
    harness->StepSeconds(0.5);
    auto* line = Find("Cable/Line")->GetComponent<engine::UILineRenderer>();
    ASSERT_EQ(line->PointCount(), 21);
    const Vector2 socket = Centre("Character/Skeleton/Socket");
    harness->Press(Centre("PlugTool"));
    harness->Move({600, 1000});
    harness->Step(3);
    engine::Vector3 head = Find("PlugTool/Head")->Transform().position();
    // The line has 21 points, 0 to 20, so 20 is the plug end and 10 the middle. On a straight,
    // evenly divided cable the middle would lie halfway between the ends; y grows upwards, so
    // sagging means a smaller y.
    Vector2 last = line->Point(20);
    EXPECT_NEAR(last.x, head.x, 0.01);
    EXPECT_NEAR(last.y, head.y, 0.01);
    Vector2 middle = line->Point(10);
    Vector2 first = line->Point(0);
    EXPECT_LT(middle.y, (first.y + last.y) / 2) << "the cable sags";
    // Ten even moves from (600, 1000) to the socket, which is reached at i = 10. Contact may come
    // on an earlier move, and from then on the tool is inactive.
    for (int i = 1; i <= 10; ++i)
        harness->Move({600 + (socket.x - 600) * i / 10, 1000 + (socket.y - 1000) * i / 10});
    harness->Step();
    EXPECT_FALSE(Find("PlugTool")->ActiveSelf()) << "the tool's collider met the socket";
    harness->Release(socket);
    // Longer than the half second ToMaze waits, so the maze is up and the cable has stopped on the
    // socket.
    harness->StepSeconds(0.6);
    last = line->Point(20);
    EXPECT_NEAR(last.x, socket.x, 0.5);
    EXPECT_NEAR(last.y, socket.y, 0.5);

    // The maze, then the final animation, then the finish screen.
    ASSERT_TRUE(Find("Maze")->ActiveSelf());
    harness->StepSeconds(0.45);
    harness->Tap(Find("Maze/Right/Start"));
    harness->StepUntil([&] { return Find("Character/Skeleton")->ActiveSelf(); }, 200);
    harness->StepSeconds(2.55);
    FinishScreen* finish = Screen<FinishScreen>();
    EXPECT_TRUE(finish->isShowing);
    EXPECT_EQ(level->GetNode().Parent(), &finish->CharacterContainer()->GetNode());

    std::vector<std::string> unexpected;
    // Errors starting with ==== are let through; rfind with position 0 is a starts-with test.
    // Other errors are collected and printed in the failure message.
    for (const auto& e : logs.Texts(engine::LogLevel::Error))
        if (e.rfind("====", 0) != 0) unexpected.push_back(e);
    EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
}

// Destroying the level while the blocker is up: it stays on the dying level, nothing resumes.
TEST_F(DragInterfaceLevelTest, DestroyingTheLevelDuringTheBlockNeverResumes) {
    TapSlot(0);
    // A Ref turns false when its node is destroyed, which the last check needs; a raw pointer
    // would dangle.
    engine::Ref<engine::Node> blocker = Find("Blocker");
    ASSERT_TRUE(blocker->ActiveSelf());
    harness->StepSeconds(0.5);
    // Playing a level again replaces the running one half a second into the 1.2 second block.
    // After 1.5 more seconds the old block's end has passed, so a task that outlived its level
    // would have resumed by then.
    GameManager::Instance()->PlayLevel(kKey);
    harness->StepSeconds(1.5);
    EXPECT_FALSE(blocker) << "gone with its level";
}

}  // namespace
