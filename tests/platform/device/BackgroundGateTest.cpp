// The background gate: while the app is behind another one the game sees no input and no time;
// only the frame carrying the pause and the debug keys (F3 to come back) run.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "platform/device/BackgroundGate.h"
#include "platform/device/DeviceKeys.h"
#include "tests/platform/device/DeviceFixture.h"

using namespace devicetest;
using engine::Input;
using engine::InputQueue;
using engine::Key;

namespace {

class BackgroundGateTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        platform::DeviceKeys::Bind();
        auto* probe = scene->CreateRoot("Probe")->AddComponent<Probe>();
        probe->onUpdate = [this] {
            ++updates;
            if (Input::GetMouseButtonDown(0) || Input::GetKeyDown(Key::Back)) ++inputsSeen;
        };
        pauses = 0;
        engine::World::Get().OnApplicationPauseEvent.Add([this](bool paused) { pauses += paused ? 1 : 0; });
    }
    void TearDown() override {
        platform::DeviceKeys::Unbind();
        DeviceTest::TearDown();
    }
    // One turn of the app's loop; whether the frame ran.
    bool Turn() {
        auto d = gate.Before(kStep);
        if (d.runFrame) engine::World::Get().Frame(d.delta);
        return d.runFrame;
    }
    static void TapAndBack() {
        InputQueue::PointerDown(0, {540, 960});
        InputQueue::PointerUp(0, {540, 960});
        InputQueue::KeyDown(Key::Back);
        InputQueue::KeyUp(Key::Back);
    }

    platform::BackgroundGate gate;
    int updates = 0;
    int inputsSeen = 0;
    int pauses = 0;
};

TEST_F(BackgroundGateTest, InTheBackgroundNoInputOrTimeReachesTheGame) {
    TapAndBack();
    ASSERT_TRUE(Turn());
    EXPECT_EQ(inputsSeen, 1) << "in front everything passes";

    InputQueue::KeyDown(Key::F3);  // leave the app
    ASSERT_TRUE(Turn());
    InputQueue::KeyUp(Key::F3);
    ASSERT_TRUE(Stubs().lifecycle.IsInBackground());
    const float timeBefore = engine::Time::time();
    const int updatesBefore = updates;

    // The first frame behind carries the pause (saved data flushes on it), with no time and no taps.
    TapAndBack();
    EXPECT_TRUE(Turn());
    EXPECT_EQ(pauses, 1);
    // Then nothing runs, whatever arrives.
    for (int i = 0; i < 30; ++i) {
        TapAndBack();
        EXPECT_FALSE(Turn()) << i;
    }
    EXPECT_EQ(InputQueue::Pending(), 0u) << "the taps are dropped, not kept for later";
    EXPECT_EQ(inputsSeen, 1);
    EXPECT_FLOAT_EQ(engine::Time::time(), timeBefore);
    EXPECT_LE(updates, updatesBefore + 2) << "only the pause frame and the F3 key-up frame ran";

    // F3 still works and brings the app back; then frames, time and input flow again.
    TapAndBack();
    InputQueue::KeyDown(Key::F3);
    EXPECT_TRUE(Turn());
    EXPECT_FALSE(Stubs().lifecycle.IsInBackground());
    EXPECT_EQ(inputsSeen, 1) << "the taps queued with F3 were dropped";
    InputQueue::KeyUp(Key::F3);
    EXPECT_TRUE(Turn());
    TapAndBack();
    EXPECT_TRUE(Turn());
    EXPECT_EQ(inputsSeen, 2);
    EXPECT_GT(engine::Time::time(), timeBefore);
}

}  // namespace
