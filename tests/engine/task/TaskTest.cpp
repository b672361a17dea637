/*
 * Checks in which frame a coroutine task resumes and what ends it early, by stepping the world by
 * hand and comparing the lines the tasks write to a shared log. Tasks and waits are each bound to
 * a component, and the tests destroy, disable or deactivate these while tasks are suspended. The
 * routines are mostly capturing lambdas held in local variables: a coroutine reaches its captures
 * through the closure object, so the closure must outlive every step that may resume it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct Owner : Component {};

class TaskTest : public ::testing::Test {
protected:
    // Also called from inside a test to start over. The reset sets the frame count back to zero,
    // which the expected frame numbers rely on, but the log is left as it was.
    void SetUp() override {
        World::Get().Reset();
        scene = World::Get().CreateScene("Test");
        owner = scene->CreateRoot("Owner")->AddComponent<Owner>();
        other = scene->CreateRoot("Other")->AddComponent<Owner>();
    }
    void TearDown() override { World::Get().Reset(); }
    void Step(int n = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) World::Get().Frame(dt);
    }
    Scene* scene = nullptr;
    // The two owners sit on separate root nodes, so a test can destroy one and keep the other
    // alive.
    Owner* owner = nullptr;
    Owner* other = nullptr;
    std::vector<std::string> log;
};

// The tag is taken by value so that it is copied into the coroutine's frame; a reference to the
// caller's temporary would dangle after the first suspension. The log is a reference and must
// outlive the task.
Task WaitThenLog(const Object* o, double s, std::vector<std::string>& log, std::string tag) {
    log.push_back(tag + ":begin");
    co_await Wait(o, s);
    log.push_back(tag + ":end@" + std::to_string(Time::frameCount()));
}

TEST_F(TaskTest, WaitResumesInTheFrameWhoseSummedDeltaReachesTheTime) {
    struct Case {
        double seconds;
        // The first frame at which the summed deltas reach the time: 0.5 s takes 30 frames of 1/60
        // s, while 0.0101 s is already covered by the first.
        int expectedFrame;
    };
    // Frames of exactly 1/60 s; the task starts before frame 1.
    for (Case c : {Case{0, 1}, Case{1.0 / 60, 1}, Case{0.5, 30}, Case{1.0, 60}, Case{0.0101, 1}}) {
        SCOPED_TRACE(c.seconds);
        SetUp();
        StartTask(owner, WaitThenLog(owner, c.seconds, log, "t"));
        Step(70);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[1], "t:end@" + std::to_string(c.expectedFrame));
        // SetUp does not empty the log, so without this the next case would find four entries
        // instead of two.
        log.clear();
    }
}

TEST_F(TaskTest, ZeroSecondWaitStartedInAFrameResumesInTheNextUpdate) {
    Step(5);
    StartTask(owner, WaitThenLog(owner, 0, log, "z"));
    EXPECT_EQ(log, (std::vector<std::string>{"z:begin"}));  // runs at once up to its first wait
    Step();
    EXPECT_EQ(log.back(), "z:end@6");
}

// The parent's own owner stays alive, yet the parent must end too, because the child it awaits can
// no longer finish. The 100 further frames go well past the 60 the wait needed, so a late resume
// would show in the log.
TEST_F(TaskTest, OwnerDestroyedMidWaitStopsTheTaskAndItsAwaitingParent) {
    LogCapture logs;
    auto child = [&](const Object* o) -> Task {
        co_await Wait(o, 1.0);
        log.push_back("child after wait");
    };
    auto parent = [&]() -> Task {
        co_await child(other);  // the child's wait is bound to `other`
        log.push_back("parent after child");
    };
    StartTask(owner, parent());
    Step(10);
    Destroy(&other->GetNode());
    Step(100);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TaskScheduler::LiveTaskCount(), 0u);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
}

TEST_F(TaskTest, OuterOwnerDiesWhileAwaitingTheInnerGoesOn) {
    auto inner = [&]() -> Task {
        co_await Wait(other, 0.5);
        log.push_back("inner done");
    };
    auto outer = [&]() -> Task {
        // Owned ties the inner task to the other component, so it survives the death of the outer
        // task's owner. The wait ends at frame 30, within the 65 frames stepped, and only the
        // outer line is missing.
        co_await inner().Owned(other);
        log.push_back("outer done");
    };
    StartTask(owner, outer());
    Step(5);
    Destroy(&owner->GetNode());
    Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"inner done"}));
}

TEST_F(TaskTest, WaitOnAnAlreadyDestroyedOwnerNeverResumes) {
    auto routine = [&]() -> Task {
        log.push_back("before");
        Destroy(&other->GetNode());
        co_await Wait(other, 0);  // other is already destroyed here
        log.push_back("after");
    };
    StartTask(owner, routine());
    Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(TaskScheduler::LiveTaskCount(), 0u);
    // Starting a task for a destroyed (not yet swept) owner does not run it either.
    Owner* doomed = scene->CreateRoot("Doomed")->AddComponent<Owner>();
    Destroy(&doomed->GetNode());
    // The wait is bound to a living owner, so only the dead starting owner can hold the task back.
    // Not even its begin line is logged.
    StartTask(doomed, WaitThenLog(owner, 0, log, "x"));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TaskTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealtimeGoesOn) {
    auto scaled = [&]() -> Task {
        co_await Wait(owner, 0.5);
        log.push_back("scaled");
    };
    auto real = [&]() -> Task {
        co_await WaitRealtime(owner, 0.5);
        log.push_back("real");
    };
    Time::SetTimeScale(0);
    StartTask(owner, scaled());
    StartTask(owner, real());
    Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // The 60 frozen frames added nothing to the scaled wait. Now 29 frames give 29/60 s, just
    // short of 0.5, and the thirtieth completes it.
    Step(29);
    EXPECT_EQ(log.size(), 1u);
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TaskTest, FrameAwaitablesTable) {
    auto routine = [&]() -> Task {
        co_await Frames(owner, 0);  // no suspension
        log.push_back("f0@" + std::to_string(Time::frameCount()));
        co_await NextFrame(owner);
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await Frames(owner, 3);
        log.push_back("f3@" + std::to_string(Time::frameCount()));
        co_await EndOfFrame(owner);
        log.push_back("eof@" + std::to_string(Time::frameCount()));
        int n = 0;
        // The counter lives in the coroutine's frame, so the reference to it stays valid while the
        // task is suspended. The condition is tested once a frame, in frames 5, 6 and 7.
        co_await WaitUntil(owner, [&] { return ++n == 3; });
        log.push_back("until@" + std::to_string(Time::frameCount()));
        co_await FixedStep(owner);
        log.push_back(std::string("fixed:") + (Time::inFixedTimeStep() ? "in" : "out"));
    };
    StartTask(owner, routine());
    Step(20);
    // EndOfFrame awaited in phase 5 of frame 4 resumes in phase 7 of that frame; WaitUntil checks
    // from the next frame, true at the third check.
    EXPECT_EQ(log, (std::vector<std::string>{"f0@0", "next@1", "f3@4", "eof@4", "until@7", "fixed:in"}));
}

TEST_F(TaskTest, ObjectCoroutineStopsOnDeactivationButNotOnDisable) {
    // Never returns by itself, so a stopped handle below can only come from deactivation, a
    // refused start or Stop.
    auto loop = [&]() -> Task {
        for (;;) {
            co_await NextFrame(owner);
            log.push_back("tick");
        }
    };
    TaskHandle h = owner->StartCoroutine(loop());
    Step(2);
    owner->SetEnabled(false);
    Step(1);
    // Two ticks while enabled and a third while disabled: disabling the component does not pause
    // its coroutine.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_TRUE(h.IsRunning());
    owner->GetNode().SetActive(false);
    // Checked before any further step, since deactivation has to stop the coroutine at once and
    // not in the next frame.
    EXPECT_FALSE(h.IsRunning());
    Step(3);
    EXPECT_EQ(log.size(), 3u);

    // Starting one on an inactive node: a warning, nothing runs.
    LogCapture logs;
    TaskHandle h2 = owner->StartCoroutine(loop());
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_EQ(logs.Count(LogLevel::Warn), 1u);

    // Stop by handle is idempotent and kills awaiters.
    owner->GetNode().SetActive(true);
    TaskHandle h3 = owner->StartCoroutine(loop());
    h3.Stop();
    h3.Stop();
    EXPECT_FALSE(h3.IsRunning());
}

// The exception is reported once, where it escapes, and is not thrown again into the parent: one
// error is logged, naming scene and node path, and the parent simply ends.
TEST_F(TaskTest, ExceptionEscapingATaskIsLoggedWithTheOwnerPathAndEndsAwaiters) {
    LogCapture logs;
    auto thrower = [&]() -> Task {
        co_await NextFrame(owner);
        throw std::runtime_error("kaput");
    };
    auto parent = [&]() -> Task {
        co_await thrower();
        log.push_back("parent continued");
    };
    StartTask(owner, parent());
    Step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "kaput"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Test:/Owner"));
    EXPECT_EQ(TaskScheduler::LiveTaskCount(), 0u);
}

// A wait of 0.1 s takes six frames. The parent goes on in frame 6 itself and starts the second
// child there; that frame's delta is not counted again, so the second wait ends in frame 12.
TEST_F(TaskTest, AwaitedTaskCompletesAndTheParentContinuesInTheSamePhase) {
    auto child = [&]() -> Task {
        co_await Wait(owner, 0.1);
        log.push_back("child@" + std::to_string(Time::frameCount()));
    };
    auto parent = [&]() -> Task {
        co_await child();
        log.push_back("parent@" + std::to_string(Time::frameCount()));
        co_await child();
        log.push_back("parent2@" + std::to_string(Time::frameCount()));
    };
    StartTask(owner, parent());
    Step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"child@6", "parent@6", "child@12", "parent2@12"}));
    EXPECT_EQ(TaskScheduler::LiveTaskCount(), 0u);
}

// Destroying the owner cannot interrupt code that is already running. The task carries on to its
// next co_await and is never resumed from there.
TEST_F(TaskTest, ATaskThatDestroysItsOwnOwnerRunsToItsNextSuspension) {
    auto routine = [&]() -> Task {
        co_await NextFrame(owner);
        Destroy(&owner->GetNode());
        log.push_back("still running");
        co_await NextFrame(owner);
        log.push_back("never");
    };
    StartTask(owner, routine());
    Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"still running"}));
}

}  // namespace
