// The timed-pull form of the hold-to-play step on a small scene of its own: the armed handle starts
// the pull on a press, a release before the time is up cancels it and the next press starts the
// time anew, one vibration on every held frame and none after a release, and once the time is up
// the handle is taken away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/dragface/TimedPullStep.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/data/DataUser.h"
#include "platform/device/Device.h"
#include "tests/game/core/CoreScene.h"

using engine::InputQueue;
using engine::Vector2;

namespace {

class PullProbe : public MorviTransform::TimedPullStep {
    ENGINE_COMPONENT(PullProbe, "CoreTest.TimedPullProbe")
public:
    void Play() override {}
    void Arm(RyxDrag::DragByInterface* handle, float seconds) { ArmPull(handle, seconds); }
    std::vector<std::string> calls;

protected:
    void OnPullPressed() override { calls.push_back("pressed"); }
    void OnPullStarted() override { calls.push_back("started"); }
    void OnPullReleased(bool done) override { calls.push_back(done ? "released done" : "released early"); }
};

class TimedPullStepTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        engine::Input::SetMultiTouchEnabled(false);
        AddDataManager()->GetData<DataUser>()->SetVibration(true);
        scene->CreateRoot("VibrationManager")->AddComponent<VibrationManager>()->OnInit();
        engine::Node* h = MakeRect("Handle", kHandle, {150, 150}, {0.5f, 0.5f});
        h->AddComponent<engine::Image>();
        h->SetActive(false);
        handle = h->AddComponent<RyxDrag::DragByInterface>();
        step = canvasNode->CreateChild("Step")->AddComponent<PullProbe>();
        Step();
        step->Arm(handle, 1.0f);
        Step();
        platform::Device::StandIns().vibration.Reset();
    }
    void Down() { InputQueue::PointerDown(0, kHandle), Step(); }
    void Up() { InputQueue::PointerUp(0, kHandle), Step(); }
    static std::size_t Vibrations() { return platform::Device::StandIns().vibration.Records().size(); }

    static constexpr Vector2 kHandle{540, 900};
    RyxDrag::DragByInterface* handle = nullptr;
    PullProbe* step = nullptr;
};

TEST_F(TimedPullStepTest, AnEarlyReleaseStartsOverAndTheTimeUpTakesTheHandle) {
    ASSERT_TRUE(handle->GetNode().ActiveSelf()) << "armed: shown and draggable";
    Down();
    EXPECT_TRUE(step->IsCheckingThreshHold());
    Advance(0.9);
    Up();
    EXPECT_FALSE(step->IsCheckingThreshHold());
    EXPECT_EQ(step->calls, (std::vector<std::string>{"pressed", "started", "released early"}));
    EXPECT_TRUE(handle->GetNode().ActiveSelf());
    const std::size_t released = Vibrations();
    Advance(0.5);
    EXPECT_EQ(Vibrations(), released) << "none after the release";

    // Pressed again: the time starts anew, one vibration on every held frame.
    Down();
    const std::size_t before = Vibrations();
    const double pressed = engine::Time::time();
    Step(30);
    EXPECT_EQ(Vibrations() - before, 30u) << "one per held frame";
    for (int i = 0; i < 60 && handle->GetNode().ActiveSelf(); ++i) Step();
    EXPECT_FALSE(handle->GetNode().ActiveSelf()) << "the time is up: the handle is taken away";
    EXPECT_NEAR(engine::Time::time() - pressed, 1.0, 1.0 / 60 + 1e-6) << "a full second from this press";
    EXPECT_FALSE(step->IsCheckingThreshHold());
    const std::size_t timeUp = Vibrations();
    Step(10);
    EXPECT_EQ(Vibrations(), timeUp) << "no vibration after the time is up";
}

}  // namespace
