// FrameWaitHelpers.Wait: scaled time, bound to its owner.

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "tests/game/shell/ShellTestEnv.h"

using namespace shelltest;

namespace {

// These tests check when a waiting coroutine resumes and that it dies with its owner. A Waiter
// writes to a log before and after its wait, and the test steps frames and compares the whole log.
// A line that is missing is as telling as a frame number, because a cancelled routine leaves only
// "begin".
class FrameWaitTest : public ShellTest {};

struct Waiter : engine::Component {
    std::vector<std::string>* log = nullptr;
    engine::Task Run(float seconds) {
        log->push_back("begin");
        co_await FrameWaitHelpers::Wait(this, seconds);
        log->push_back("after " + std::to_string(engine::Time::frameCount()));
    }
    // The outer routine shows that cancellation reaches the awaiter: if only the inner one
    // stopped, "outer after" would still appear.
    engine::Task Outer(float seconds) {
        co_await Run(seconds);
        log->push_back("outer after");
    }
};

TEST_F(FrameWaitTest, OwnerBoundScaledWaits) {
    struct Case {
        const char* name;
        float seconds;
        float timeScale;
        int destroyAtFrame;  // 0: never; -1: before the wait starts
        std::vector<std::string> expected;
    };
    // Waits start at frame 1 with 60 frames to the second: 0.8 s takes 48 frames and resumes at
    // 49, and 0.5 s at half speed takes 60 and resumes at 61.
    const std::vector<Case> cases = {
        {"0 s: the next update", 0, 1, 0, {"begin", "after 2", "outer after"}},
        {"0.8 s written as a float: 48 frames", 0.8f, 1, 0, {"begin", "after 49", "outer after"}},
        {"scaled time: half speed doubles it", 0.5f, 0.5f, 0, {"begin", "after 61", "outer after"}},
        {"owner destroyed during the wait: the routine and its awaiter stop", 1, 1, 30, {"begin"}},
        {"owner already destroyed: it never resumes", 0, 1, -1, {"begin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        std::vector<std::string> log;
        auto* w = scene->CreateRoot("W")->AddComponent<Waiter>();
        w->log = &log;
        engine::Time::SetTimeScale(c.timeScale);
        Step();  // frame 1; the time scale applies from here
        if (c.destroyAtFrame == -1) {
            engine::Destroy(w->NodePtr());
            // Started on a destroyed owner through an awaiting routine owned by a live object.
            auto* other = scene->CreateRoot("Other")->AddComponent<Waiter>();
            other->log = &log;
            // Drive belongs to no component and is started on the live one, so the dead owner of
            // the inner wait is the only reason for it to stop.
            struct Holder {
                static engine::Task Drive(Waiter* dead) { co_await dead->Run(0); }
            };
            engine::StartTask(other, Holder::Drive(w));
        } else {
            engine::StartTask(w, w->Outer(c.seconds));
        }
        // 120 frames go well past the latest expected resume at 61, so a routine that woke late
        // would still be noticed.
        for (int f = 0; f < 120; ++f) {
            if (c.destroyAtFrame > 0 && engine::Time::frameCount() == c.destroyAtFrame)
                engine::Destroy(w->NodePtr());
            Step();
        }
        EXPECT_EQ(log, c.expected);
    }
}

}  // namespace
