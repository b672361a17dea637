// Sequences: layout (append, join, insert, prepend, intervals, callbacks), loops and ownership.

#include <array>
#include <map>

#include "TweenFixture.h"

using namespace engine;
using namespace tweentest;

namespace {

// With a linear ease the expected values below are plain fractions of the way, without an easing
// formula. The float must outlive the tween.
TweenHandle Linear(float* v, float end, float d) {
    return Tween::To(v, end, d).SetEase(Ease::Linear);
}

// The comments beside the items give their time spans in seconds; at 60 frames per second 0.1 is
// frame 6 and 0.75 is frame 45. Insert and InsertCallback take absolute times and leave the place
// of the next Append alone, so the second tween of a starts at 0.75.
TEST_F(TweenTest, SequenceLaysOutItemsAndFiresCallbacksWhenThePlayheadPasses) {
    float a = 0, b = 0, c = 0;
    std::map<int, std::array<float, 3>> seen;
    Sequence s = Tween::Sequence()
                     .Append(Linear(&a, 1, 0.5f).OnComplete(Rec("a.complete")))  // [0, 0.5]
                     .Join(Linear(&b, 1, 0.25f))                                 // [0, 0.25]
                     .AppendInterval(0.25f)                                      // [0.5, 0.75]
                     .AppendCallback(Rec("cb"))                                  // 0.75
                     .Insert(0.25f, Linear(&c, 1, 0.25f))                        // [0.25, 0.5]
                     .InsertCallback(0.1f, Rec("early"))                         // 0.1
                     .Append(Linear(&a, 2, 0.25f))                               // [0.75, 1]: a from 1
                     .AppendCallback(Rec("last"))                                // 1, before OnComplete
                     .OnStart(Rec("seq.start"))
                     .OnStepComplete(Rec("seq.step"))
                     .OnComplete(Rec("seq.complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    // Values are stored after each frame and compared later. The ten frames beyond the end would
    // catch a callback that fires late or twice.
    for (int f = 1; f <= 70; ++f) {
        Step();
        seen[f] = {a, b, c};
    }
    // Three entries share frame 60, and their order matters: the item at the very end of the
    // timeline, then the step, then the completion.
    EXPECT_EQ(log, (Strings{"seq.start@1", "early@6", "a.complete@30", "cb@45", "last@60", "seq.step@60",
                            "seq.complete@60"}));
    EXPECT_NEAR(seen[15][0], 0.5f, 1e-5f);
    EXPECT_EQ(seen[15][1], 1.0f);
    EXPECT_NEAR(seen[15][2], 0.0f, 1e-6f);  // c reached: its start captured at 0
    // Frame 20 is 5 frames into c's 15, which began at frame 15.
    EXPECT_NEAR(seen[20][2], 1.0f / 3, 1e-5f);
    EXPECT_EQ(seen[30][2], 1.0f);
    EXPECT_EQ(seen[40][0], 1.0f);  // the interval
    // Frame 52 is 7 frames into the 15 of the second tween of a, which took its start from the 1
    // that the first one left.
    EXPECT_NEAR(seen[52][0], 1.0f + 7.0f / 15, 1e-5f);
    EXPECT_EQ(seen[60][0], 2.0f);
    EXPECT_FALSE(s.IsActive());
}

// The start value captured in the first pass is used for each later pass. The callback fires once
// per pass, OnComplete only after the last.
TEST_F(TweenTest, SequenceRestartLoopsRewindNestedTweensToTheirFirstRunStartValues) {
    node->Transform().SetLocalScale({1, 1, 1});
    Tween::Sequence()
        .Append(Tween::Scale(node, 2, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Rec("end"))
        .SetLoops(2)
        .OnComplete(Rec("complete"));
    Step(15);
    EXPECT_NEAR(node->Transform().localScale().x, 1.5f, 1e-5f);
    Step(15);
    EXPECT_EQ(node->Transform().localScale().x, 2.0f);
    node->Transform().SetLocalScale({5, 5, 5});  // not a start value: the rewind ignores it
    Step();
    // One frame into the second pass, 1 + 1/30. Had the start been read again from the scale of 5,
    // the result would be 4.9.
    EXPECT_NEAR(node->Transform().localScale().x, 1 + 1.0f / 30, 1e-5f);
    Step(29);
    EXPECT_EQ(node->Transform().localScale().x, 2.0f);
    EXPECT_EQ(log, (Strings{"end@30", "end@60", "complete@60"}));
}

// One pass is 30 frames, and the second runs from the end to the start. The callback at 0.25 s is
// passed in both directions: at frame 15, and 15 frames into the way back, at frame 45.
TEST_F(TweenTest, SequenceYoyoPlaysItsTimelineBackwards) {
    float x = 0;
    Tween::Sequence()
        .Append(Linear(&x, 1, 0.5f))
        .InsertCallback(0.25f, Rec("mid"))
        .SetLoops(2, LoopType::Yoyo);
    Step(30);
    EXPECT_EQ(x, 1.0f);
    Step(15);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    Step(15);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(log, (Strings{"mid@15", "mid@45"}));
}

// Follow the spans through the calls: a begins at [0, 0.5], moves to [0.25, 0.75] for b and to
// [0.5, 1] for the interval. The last added item is then the interval at 0, so Join puts c there
// and not beside a tween. A callback has no length and shifts nothing.
TEST_F(TweenTest, PrependShiftsEverythingLaterAndJoinUsesTheLastTweenStart) {
    float a = 0, b = 0, c = 0;
    Sequence s = Tween::Sequence()
                     .Append(Linear(&a, 1, 0.5f))    // -> [0.5, 1.0]
                     .Prepend(Linear(&b, 1, 0.25f))  // -> [0.25, 0.5]
                     .PrependInterval(0.25f)         // everything + 0.25, the interval at 0
                     .Join(Linear(&c, 1, 0.25f))     // with the last added item: [0, 0.25]
                     .PrependCallback(Rec("zero"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Step(15);
    EXPECT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 0.0f, 1e-6f);  // reached: at its start
    EXPECT_EQ(c, 1.0f);
    Step(15);
    EXPECT_EQ(b, 1.0f);
    EXPECT_NEAR(a, 0.0f, 1e-6f);
    Step(15);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_EQ(log, Strings{"zero@1"});
}

// The parent's pass is 0.5 s: x in the first half, y in the second. Its second pass must replay
// the whole inner sequence, callback included, so "inner" comes at 15 and at 30 + 15.
TEST_F(TweenTest, NestedSequencesRestartWithTheirParent) {
    float x = 0, y = 0;
    Sequence inner = Tween::Sequence().Append(Linear(&x, 1, 0.25f)).AppendCallback(Rec("inner"));
    Tween::Sequence().Append(inner).Append(Linear(&y, 1, 0.25f)).SetLoops(2);
    Step(30);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    Step();
    EXPECT_NEAR(x, 1.0f / 15, 1e-5f);
    // The playhead has not reached y again, yet it is back at 0: the restart rewinds later items
    // at once.
    EXPECT_EQ(y, 0.0f);
    Step(29);
    EXPECT_EQ(log, (Strings{"inner@15", "inner@45"}));
}

// Once appended, a tween is run by its sequence alone. Kills by target or id return 0, and its own
// Kill and Pause change nothing. Pausing the sequence shows through the nested handle, and killing
// the sequence ends both.
TEST_F(TweenTest, NestedTweensBelongToTheirSequence) {
    LogCapture logs;
    float x = 0;
    TweenHandle scale = Tween::Scale(node, 2, 1.0f).SetId("GAMEPLAY");
    Sequence s = Tween::Sequence().Append(scale).Append(Linear(&x, 1, 0.5f)).OnKill(Rec("seq.kill"));
    Step(5);
    EXPECT_TRUE(scale.IsNested());
    EXPECT_EQ(Tween::Kill(node), 0);        // not reachable by target
    EXPECT_EQ(Tween::Kill("GAMEPLAY"), 0);  // nor by id
    scale.Kill();                           // nor on its own
    scale.Pause();
    EXPECT_TRUE(scale.IsActive());
    EXPECT_TRUE(scale.IsPlaying());
    s.Pause();
    EXPECT_FALSE(scale.IsPlaying());
    s.Play();
    EXPECT_EQ(logs.Count(LogLevel::Warn), 2u);
    s.Kill();  // takes its nested tweens along
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(log, Strings{"seq.kill@5"});
}

// Losing one nested target ends the whole sequence, not just that item: x, due from 0.5 s on, is
// never touched. The child goes in frame 10, inside its 30-frame item.
TEST_F(TweenTest, SequenceDiesSilentlyWhenANestedTargetIsDestroyed) {
    Node* child = node->CreateChild("Child");
    float x = 0;
    Sequence s = Tween::Sequence()
                     .Append(Tween::Scale(child, 2, 0.5f))
                     .Append(Linear(&x, 1, 0.5f))
                     .OnComplete(Rec("complete"))
                     .OnKill(Rec("kill"));
    Step(10);
    Destroy(child);
    EXPECT_FALSE(s.IsActive());
    Step(60);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tween::ActiveCount(), 0);

    // Its own target too.
    Node* owner = node->CreateChild("Owner");
    // There is no tween in here whose target could be lost, so the sequence can only die through
    // the target set on itself.
    Sequence t = Tween::Sequence().AppendInterval(1).AppendCallback(Rec("never")).SetTarget(owner);
    Step(10);
    Destroy(owner);
    Step(60);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.empty());
}

// Three refusals, each with one error: an endless tween has no length to lay out, a shared one
// already belongs to s, and a late one comes after s has begun to play.
TEST_F(TweenTest, SequenceRefusesLateItemsEndlessLoopsAndSharedTweens) {
    LogCapture logs;
    float x = 0, y = 0;
    TweenHandle endless = Linear(&x, 1, 1).SetLoops(-1);
    TweenHandle shared = Linear(&y, 1, 1);
    Sequence s = Tween::Sequence().Append(endless).Append(shared).AppendInterval(1);
    Sequence other = Tween::Sequence().Append(shared);
    EXPECT_FALSE(endless.IsNested());
    EXPECT_TRUE(shared.IsNested());
    // The refused append leaves the second sequence empty, with no length.
    EXPECT_FLOAT_EQ(other.Duration(), 0);
    // This first advance starts s and closes it to new items. Its duration stays at 2: one second
    // of the shared tween and one of the interval.
    Step();
    TweenHandle late = Linear(&x, 5, 1);
    s.Append(late);
    EXPECT_FALSE(late.IsNested());
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);
    // The refused tweens keep playing on their own.
    EXPECT_TRUE(endless.IsActive());
    EXPECT_TRUE(late.IsActive());
}

}  // namespace
