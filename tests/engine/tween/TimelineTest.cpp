// Delay, duration, loops and callbacks on the frame clock; when tweens first advance; clocks.

#include <cmath>
#include <map>

#include "TweenFixture.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;
using namespace tweentest;

namespace {

// One row of the timeline table: duration is that of a single play, and loops of -1 means endless.
// Only the frames listed in values are compared.
struct TimelineCase {
    const char* name;
    float delay, duration;
    int loops;
    LoopType type;
    Strings events;               // callbacks within 100 frames
    std::map<int, float> values;  // frame -> value of a linear 0 -> 1 tween
};

// Frames are seconds x 60. A delay of 0.5 s starts the tween in frame 30, still at 0, while
// without a delay the start falls in frame 1, already 1/30 along. The last frame of a play shows
// its full end, and the next play shows from the frame after. Incremental adds 1 per play: 1.5 at
// frame 45. The endless row has no completion, and its next step would be at 105, out of range.
const TimelineCase kTimelines[] = {
    {"delay then play",
     0.5f,
     0.5f,
     1,
     LoopType::Restart,
     {"start@30", "step@60", "complete@60", "kill@60"},
     {{29, 0.0f}, {30, 0.0f}, {45, 0.5f}, {59, 29.0f / 30}, {60, 1.0f}, {80, 1.0f}}},
    {"restart loops",
     0.0f,
     0.5f,
     3,
     LoopType::Restart,
     {"start@1", "step@30", "step@60", "step@90", "complete@90", "kill@90"},
     {{1, 1.0f / 30}, {30, 1.0f}, {31, 1.0f / 30}, {45, 0.5f}, {60, 1.0f}, {75, 0.5f}, {90, 1.0f}}},
    {"yoyo there and back",
     0.0f,
     0.5f,
     2,
     LoopType::Yoyo,
     {"start@1", "step@30", "step@60", "complete@60", "kill@60"},
     {{15, 0.5f}, {30, 1.0f}, {40, 20.0f / 30}, {45, 0.5f}, {60, 0.0f}, {70, 0.0f}}},
    {"incremental",
     0.0f,
     0.5f,
     3,
     LoopType::Incremental,
     {"start@1", "step@30", "step@60", "step@90", "complete@90", "kill@90"},
     {{15, 0.5f}, {30, 1.0f}, {45, 1.5f}, {60, 2.0f}, {75, 2.5f}, {90, 3.0f}, {99, 3.0f}}},
    {"delay with endless loops",
     0.25f,
     0.5f,
     -1,
     LoopType::Restart,
     {"start@15", "step@45", "step@75"},
     {{15, 0.0f}, {30, 0.5f}, {45, 1.0f}, {60, 0.5f}}},
};

TEST_F(TweenTest, DelayDurationAndLoopsFollowTheFrameClock) {
    for (const TimelineCase& c : kTimelines) {
        SCOPED_TRACE(c.name);
        SetUp();
        float x = 0;
        std::map<int, float> seen;
        int updates = 0;
        Tween::To(&x, 1.0f, c.duration)
            .SetEase(Ease::Linear)
            .SetDelay(c.delay)
            .SetLoops(c.loops, c.type)
            .OnStart(Rec("start"))
            .OnUpdate([&] { ++updates; })
            .OnStepComplete(Rec("step"))
            .OnComplete(Rec("complete"))
            .OnKill(Rec("kill"));
        // The longest finite row ends in frame 90, so the frames after that would reveal extra
        // callbacks or a value that moves on.
        for (int f = 1; f <= 100; ++f) {
            Step();
            seen[f] = x;
        }
        EXPECT_EQ(log, c.events);
        for (auto [frame, value] : c.values) EXPECT_NEAR(seen[frame], value, 1e-5f) << "frame " << frame;
        log.clear();
    }
}

// The callback reads x itself, which proves that the value is written first: 1/3 after the first
// of three frames and exactly 1 in the last. The two extra steps must add nothing to the log.
TEST_F(TweenTest, OnUpdateRunsAfterEveryAppliedValueAndBeforeTheEndCallbacks) {
    float x = 0;
    std::vector<float> atUpdate;
    Tween::To(&x, 1.0f, 3.0f / 60)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            atUpdate.push_back(x);
            log.push_back("update@" + std::to_string(Frame()));
        })
        .OnStepComplete(Rec("step"))
        .OnComplete(Rec("complete"));
    Step(5);
    EXPECT_EQ(log, (Strings{"update@1", "update@2", "update@3", "step@3", "complete@3"}));
    ASSERT_EQ(atUpdate.size(), 3u);
    EXPECT_NEAR(atUpdate[0], 1.0f / 3, 1e-6f);
    EXPECT_EQ(atUpdate[2], 1.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float x = 0;
    Tween::To(&x, 1.0f, 1.0f);
    Step(30);
    // OutQuad at half time: 1 - 0.5 x 0.5 = 0.75.
    EXPECT_NEAR(x, 0.75f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationLandsAtTheNextTweenUpdate) {
    // Moves the clock off zero, so that "complete@4" clearly means the frame after creation.
    Step(3);
    float x = 0;
    Tween::To(&x, 5.0f, 0).OnComplete(Rec("complete"));
    EXPECT_EQ(x, 0.0f);  // nothing at creation
    Step();
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(log, Strings{"complete@4"});

    // After a delay: lands in the frame the delay is reached.
    float y = 0;
    Tween::To(&y, 2.0f, 0).SetDelay(0.1f).OnComplete(Rec("delayed"));
    // 0.1 s is 6 frames. Counted from frame 4, five of them leave y alone and the sixth, frame 10,
    // lands it.
    Step(5);
    EXPECT_EQ(y, 0.0f);
    Step();
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(log.back(), "delayed@10");
}

// A delayed call treats its wait as the length of one play, so three loops call it three times,
// every 18 frames. OnComplete comes once, after the last call in frame 54.
TEST_F(TweenTest, ZeroDurationDelayedCallFiresAtItsFirstAdvanceAndLoopsCountPlays) {
    Tween::DelayedCall(0, Rec("now"));
    int calls = 0;
    Tween::DelayedCall(0.3f,
                       [&] {
                           ++calls;
                           log.push_back("pulse@" + std::to_string(Frame()));
                       })
        .SetLoops(3)
        .OnComplete(Rec("done"));
    Step(60);
    EXPECT_EQ(log, (Strings{"now@1", "pulse@18", "pulse@36", "pulse@54", "done@54"}));
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, StepsThatDoNotAddUpInFloatStillReachTheEndInTheRightFrame) {
    // 50 frames of 0.02 s (not exact in float) end a 1 s tween in frame 50, like a 1 s wait.
    float x = 0;
    Tween::To(&x, 1.0f, 1.0f).OnComplete(Rec("complete"));
    // The second argument is the length of each frame. Adding 0.02 fifty times in floating point
    // need not give exactly 1, and the end must not slip to frame 51 because of it.
    Step(49, 0.02);
    EXPECT_LT(x, 1.0f);
    Step(1, 0.02);
    EXPECT_EQ(log, Strings{"complete@50"});
    // 0.3 s at 1/60: frame 18.
    Tween::DelayedCall(0.3f, Rec("call"), false);
    Step(18);
    EXPECT_EQ(log.back(), "call@68");
}

// A component that starts a tween in its Update at a chosen frame.
struct Starter : Component {
    int atFrame = 0;
    float* value = nullptr;
    void Update() override {
        // The comparison holds for one frame only, so a single tween is made. The pointer must be
        // set before that frame comes.
        if (Time::frameCount() == atFrame) Tween::To(value, 60.0f, 1.0f).SetEase(Ease::Linear);
    }
};

// Component updates run before tweens advance in the same frame, so a tween made there already
// moves in frame 3, by a whole step and not by a part of one.
TEST_F(TweenTest, TweenMadeBeforeTheTweenPhaseAdvancesByTheFullStepOfThatFrame) {
    float x = 0;
    auto* s = node->AddComponent<Starter>();
    s->atFrame = 3;
    s->value = &x;
    Step(3);
    EXPECT_NEAR(x, 1.0f, 1e-4f);  // one full 1/60 s step of 60 units per second
    Step();
    EXPECT_NEAR(x, 2.0f, 1e-4f);
}

// The opposite case: a tween made by a tween's callback waits for the next frame, even with a
// duration of 0.
TEST_F(TweenTest, TweenMadeInsideTheTweenPhaseFirstAdvancesNextFrame) {
    float a = 0, b = 0, c = 0;
    TweenHandle made;
    Tween::To(&a, 1.0f, 2.0f / 60).OnComplete([&] {
        made = Tween::To(&b, 60.0f, 1.0f).SetEase(Ease::Linear);
        // Real-time tweens run after the scaled ones, so their turn in this frame is still to come
        // when the callback adds this one. It must be passed over all the same.
        Tween::To(&c, 9.0f, 0).SetUpdate(true);  // real-time list, still not this frame
    });
    Step(2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_TRUE(made.IsActive());
    Step();
    EXPECT_NEAR(b, 1.0f, 1e-4f);
    EXPECT_EQ(c, 9.0f);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothApplyInCreationOrder) {
    float x = 0;
    Strings order;
    Tween::To([&] { return x; },
              [&](float v) {
                  x = v;
                  order.push_back("first");
              },
              10.0f, 1.0f);
    Tween::To([&] { return x; },
              [&](float v) {
                  x = v;
                  order.push_back("second");
              },
              20.0f, 1.0f)
        .SetEase(Ease::Linear);
    Step(30);
    EXPECT_EQ(order.size(), 60u);
    EXPECT_EQ(order[0], "first");
    EXPECT_EQ(order[1], "second");
    EXPECT_EQ(order[58], "first");
    EXPECT_EQ(order[59], "second");
    // The second captured its start after the first had applied in frame 1; the last writer wins.
    float firstAfterFrame1 = 10.0f * (1 - (1 - 1.0f / 60) * (1 - 1.0f / 60));
    EXPECT_NEAR(x, firstAfterFrame1 + (20.0f - firstAfterFrame1) * 0.5f, 1e-3f);
}

TEST_F(TweenTest, SwitchingToRealTimeKeepsCreationOrder) {
    Strings order;
    TweenHandle b = Tween::DelayedCall(
        0, [&] { order.push_back("b"); }, false);          // scaled, made first
    Tween::DelayedCall(0, [&] { order.push_back("a"); });  // real time
    Tween::DelayedCall(
        0, [&] { order.push_back("scaled"); }, false);
    // By now a later real-time call exists. Switching must put b back in its place by creation,
    // ahead of "a", and not at the end of the real-time ones.
    b.SetUpdate(true);
    Step();
    EXPECT_EQ(order, (Strings{"scaled", "b", "a"}));  // scaled tweens first, then real ones by creation
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensWhileRealTimeOnesGoOn) {
    float scaled = 0, real = 0;
    bool called = false;
    Tween::To(&scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To(&real, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Tween::DelayedCall(0.5f, [&] { called = true; });  // real time by default
    // Set before the first step, so the scaled tween has not moved at all when the real-time ones
    // are halfway.
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
    EXPECT_TRUE(called);
    Time::SetTimeScale(1);
    Step(30);
    EXPECT_NEAR(scaled, 0.5f, 1e-5f);
    EXPECT_EQ(real, 1.0f);
    // Half speed: scaled tweens take twice as long.
    Time::SetTimeScale(0.5f);
    Step(30);
    EXPECT_NEAR(scaled, 0.75f, 1e-5f);
}

TEST_F(TweenTest, PauseStopsTheOwnClockAndPlayResumes) {
    float x = 0;
    TweenHandle t = Tween::To(&x, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(15);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // The paused frames must not count: elapsed time stays at 0.25, and the 15 frames after Play
    // continue from there to 0.5.
    Step(30);
    EXPECT_NEAR(x, 0.25f, 1e-5f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-5f);
    t.Play();
    Step(15);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
}

// Duration and Elapsed leave out the delay and cover all loops by default; with false they speak
// of the current play. After 15 frames of delay and 45 of play that is 0.75 s in all and 0.25 s
// into the second loop.
TEST_F(TweenTest, HandleQueriesFollowTheTimeline) {
    float x = 0;
    TweenHandle t = Tween::To(&x, 1.0f, 0.5f).SetDelay(0.25f).SetLoops(2);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
    EXPECT_FLOAT_EQ(t.Delay(), 0.25f);
    Step(15 + 45);
    EXPECT_NEAR(t.Elapsed(), 0.75f, 1e-5f);
    EXPECT_NEAR(t.Elapsed(false), 0.25f, 1e-5f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    Step(15);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 0.0f);
    // A stale handle never matches the tween that reuses its slot.
    float y = 0;
    TweenHandle u = Tween::To(&y, 1.0f, 1.0f);
    // The new tween sits in the freed slot, so the slot number alone cannot tell the two handles
    // apart. The old one must stay inactive, and its Kill must not reach the new tween.
    EXPECT_EQ(u.Slot(), t.Slot());
    EXPECT_FALSE(t.IsActive());
    t.Kill();
    EXPECT_TRUE(u.IsActive());
    EXPECT_EQ(Tween::Kill(u), 1);
}

// From swaps the ends: 500 is applied within the call, without a Step, and the tween runs back to
// the 20 found there. Halfway is (500 + 20) / 2 = 260.
TEST_F(TweenTest, FromAppliesTheGivenValueAtOnceAndRunsToTheCurrentOne) {
    node->Transform().SetLocalPosition({20, 0, 0});
    Tween::LocalMoveX(node, 500, 1.0f).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(node->Transform().localPosition().x, 500);
    Step(30);
    EXPECT_NEAR(node->Transform().localPosition().x, 260, 1e-3f);
    Step(30);
    EXPECT_FLOAT_EQ(node->Transform().localPosition().x, 20);
    // Relative from: current + given.
    Tween::LocalMoveX(node, 100, 1.0f).From(true);
    EXPECT_FLOAT_EQ(node->Transform().localPosition().x, 120);
}

// The delay ends at frame 30, after the node was moved to 50, so the end is 50 + 100 = 150. A
// start read at creation would give 110.
TEST_F(TweenTest, RelativeCapturesTheStartAtTheFirstAdvanceAfterTheDelay) {
    node->Transform().SetAnchoredPosition({0, 10});
    Tween::AnchorPosY(node, 100, 0.5f).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    Step(10);
    node->Transform().SetAnchoredPosition({0, 50});  // moved during the delay
    Step(50);
    EXPECT_FLOAT_EQ(node->Transform().anchoredPosition().y, 150);
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndTheTweenGoesOn) {
    LogCapture logs;
    float x = 0;
    // OnUpdate throws in both frames, which gives the two errors. An exception must stop neither
    // the value from reaching its end nor the callbacks that follow.
    Tween::To(&x, 1.0f, 2.0f / 60).OnUpdate([] { throw NullRefError("boom"); }).OnComplete(Rec("complete"));
    Step(2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(log, Strings{"complete@2"});
    EXPECT_EQ(logs.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "boom"));
}

TEST_F(TweenTest, ResetDropsEveryTweenSilently) {
    float x = 0;
    Tween::To(&x, 1.0f, 1.0f).OnKill(Rec("kill"));
    Tween::DelayedCall(1.0f, Rec("call"));
    EXPECT_EQ(Tween::ActiveCount(), 2);
    World::Get().Reset();
    EXPECT_EQ(Tween::ActiveCount(), 0);
    // Longer than either tween would have lasted, so one that survived the reset would have moved
    // x or written to the log.
    Step(100);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(x, 0.0f);
}

}  // namespace

namespace {

// Plain tweens in mid-play take a fast path; every change must reach it from the next advance.
TEST_F(TweenTest, ChangesMidPlayReachTheNextAdvance) {
    LogCapture logs;
    float x = 0, y = 0;
    TweenHandle t = Tween::To(&x, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("A");
    int calls = 0;
    Tween::To([&] { return y; },
              [&](float v) {
                  y = v;
                  // y is stored before the throw, and only the tenth call fails. The tween must go
                  // on with its later frames, so it ends at 1 with one error logged.
                  if (++calls == 10) throw std::runtime_error("setter failed");
              },
              1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    // Changing the ease keeps the clock and replaces only the curve, so x jumps back from 0.5 to
    // about 0.27 in frame 31.
    t.SetEase(Ease::InQuad);
    Step();
    EXPECT_NEAR(x, (31.0f / 60) * (31.0f / 60), 1e-5f);
    EXPECT_EQ(Tween::Pause("A"), 1);
    Step(10);
    EXPECT_NEAR(x, (31.0f / 60) * (31.0f / 60), 1e-5f);
    EXPECT_EQ(Tween::Play("A"), 1);
    t.OnUpdate(Rec("update"));
    // Frame 42, but only the 32nd that this tween has advanced, because the ten paused frames do
    // not count. The callback added just before must already be heard.
    Step();
    EXPECT_NEAR(x, (32.0f / 60) * (32.0f / 60), 1e-5f);
    EXPECT_EQ(log, Strings{"update@42"});
    Step(28);
    EXPECT_EQ(x, 1.0f);  // 60 advancing frames and 10 paused ones: ends in frame 70
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "setter failed"));
}

}  // namespace
