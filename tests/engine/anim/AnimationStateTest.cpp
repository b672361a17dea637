/*
 * Drives an animation state with fixed time steps and compares track times, current entries and
 * the exact order of notifications with values worked out by hand. The fixture loads a small
 * made-up skeleton into a state and attaches a log that writes one line per notification. Tests
 * start or queue entries, advance time through Step, StepUntil or plain Update calls, and then
 * read the log and the entry handles. Taking the log also empties it, so a later comparison or
 * count covers only what came after. Plain Update calls do not move the fixture's frame counter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Builds fresh data on each call. The tests' numbers depend on these durations and key times: hit
// lasts 1 s with a key at 0.5 s, and eat lasts 2 s with keys at 1 s and 1.5 s. Changing one means
// recomputing the expected frames and delays.
std::shared_ptr<SkeletonData> MakeData() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "hero";
    d->skins = {"default", "ad"};
    d->animations = {
        {"hit", 1.0f, {{"sound", 0.5f}}, false},
        {"idle", 1.0f, {{"start", 0.0f}, {"sound", 0.5f}}, true},
        {"walk", 0.7f, {}, false},
        {"run", 0.7f, {}, false},
        {"eat", 2.0f, {{"eat", 1.0f}, {"sound", 1.5f}}, false},
        {"blend", 1.0f, {{"mid", 0.5f}}, false},
    };
    // The only pair with a mix. Other queued changes here, such as hit to idle, cut over without
    // one, so their delay is the full length of the entry before.
    d->mixes = {{"hit", "blend", 0.25f}};
    return d;
}

constexpr float kStep = 1.0f / 60.0f;

// Records every notification of a state as "Kind:animation[:event]".
struct StateLog {
    std::vector<std::string> lines;
    // The handlers capture this log's address, so it must stay in place once attached; a copy
    // would not receive further lines.
    void Attach(AnimationState& s) {
        s.Start.Add([this](TrackEntry e) { lines.push_back("Start:" + e->AnimationName()); });
        s.Interrupt.Add([this](TrackEntry e) { lines.push_back("Interrupt:" + e->AnimationName()); });
        s.End.Add([this](TrackEntry e) { lines.push_back("End:" + e->AnimationName()); });
        s.Dispose.Add([this](TrackEntry e) { lines.push_back("Dispose:" + e->AnimationName()); });
        s.Complete.Add([this](TrackEntry e) { lines.push_back("Complete:" + e->AnimationName()); });
        s.Event.Add([this](TrackEntry e, const EventData& ev) {
            lines.push_back("Event:" + e->AnimationName() + ":" + ev.name);
        });
    }
    // Matches whole lines, so an event needs its name in the argument: "Event:idle:start" is not
    // counted under "Event:idle". Lines removed by an earlier Take are not counted either.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    std::vector<std::string> Take() {
        auto out = lines;
        lines.clear();
        return out;
    }
};

class AnimationStateTest : public ::testing::Test {
public:
    void SetUp() override {
        state.SetData(MakeData());
        log.Attach(state);
    }
    // Steps n frames of 1/60 s; returns the frame (1-based, counted from the first call) in which
    // a predicate first held after the step, or 0.
    int StepUntil(int maxFrames, const std::function<bool()>& pred) {
        for (int i = 1; i <= maxFrames; ++i) {
            state.Update(kStep);
            ++frames;
            // Returns the running total, not the loop index, so earlier Step calls are included:
            // after Step(30) and Step(240), a predicate met on the 90th new frame gives 360.
            if (pred()) return frames;
        }
        return 0;
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            state.Update(kStep);
            ++frames;
        }
    }
    AnimationState state;
    StateLog log;
    int frames = 0;
};

using Lines = std::vector<std::string>;

TEST_F(AnimationStateTest, QueuedEntryStartsAtTheEndOfTheOneShotAndCarriesTheRest) {
    state.SetAnimation(0, "hit", false);
    TrackEntry idle = state.AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(idle);
    // A delay of 0 asks for the end of the previous entry: hit's 1 s less a mix of 0.
    EXPECT_FLOAT_EQ(idle->Delay(), 1.0f);
    // Drops the Start:hit line so that the expected list begins with the first update.
    log.Take();
    int frame = StepUntil(120, [&] { return state.GetCurrent(0) == idle; });
    EXPECT_EQ(frame, 60);  // 60 steps of 1/60 s reach 1 s in the 60th
    // The hit completes before the idle starts, in the same update.
    Lines expected = {"Event:hit:sound", "Complete:hit", "Interrupt:hit",   "End:hit",
                      "Dispose:hit",     "Start:idle",   "Event:idle:start"};
    EXPECT_EQ(log.Take(), expected);
    EXPECT_NEAR(idle->TrackTime(), 0.0f, 1e-5);
}

TEST_F(AnimationStateTest, ChainedEntriesDoNotDrift) {
    state.SetAnimation(0, "walk", false);
    TrackEntry run = state.AddAnimation(0, "run", false, 0);
    TrackEntry hit = state.AddAnimation(0, "hit", false, 0);
    // Delays are relative to the start of the entry before, not to the track's beginning: hit is
    // due 0.7 s after run starts, which is 1.4 s overall.
    EXPECT_FLOAT_EQ(run->Delay(), 0.7f);
    EXPECT_FLOAT_EQ(hit->Delay(), 0.7f);
    // Steps of 0.25 s: walk ends at 0.7 inside the third step; run gets the 0.05 s left over.
    for (int i = 0; i < 3; ++i) state.Update(0.25f);
    ASSERT_EQ(state.GetCurrent(0), run);
    // Three steps make 0.75 s, and the 0.05 s beyond walk's end goes to run. If take-overs dropped
    // that remainder, each link of a chain would start later than planned.
    EXPECT_NEAR(run->TrackTime(), 0.05f, 1e-5);
    for (int i = 0; i < 3; ++i) state.Update(0.25f);  // t = 1.5: run ended at 1.4, hit at 0.1
    ASSERT_EQ(state.GetCurrent(0), hit);
    EXPECT_NEAR(hit->TrackTime(), 0.1f, 1e-5);
}

TEST_F(AnimationStateTest, AddAfterALoopedEntryWaitsForTheEndOfTheCurrentLoop) {
    struct Case {
        float callAt;   // track time of the idle when AddAnimation is called
        float startAt;  // expected start of the queued entry, in idle time
    };
    // The start is the next loop end strictly after the current time: 0.5 gives 1.0, 1.2 gives
    // 2.0, and 0.0 gives 1.0 rather than an immediate start.
    for (Case c : {Case{0.5f, 1.0f}, Case{1.2f, 2.0f}, Case{0.0f, 1.0f}}) {
        SCOPED_TRACE(c.callAt);
        AnimationState s(MakeData());
        TrackEntry idle = s.SetAnimation(0, "idle", true);
        if (c.callAt > 0) s.Update(c.callAt);
        TrackEntry hit = s.AddAnimation(0, "hit", false, 0);
        EXPECT_FLOAT_EQ(hit->Delay(), c.startAt);
        // Stops 0.01 s short of the take-over and then crosses it by 0.01 s. For a call at 1.2 s
        // the idle goes to 1.99 and then 2.01, leaving the hit at 0.01.
        s.Update(c.startAt - c.callAt - 0.01f);
        EXPECT_EQ(s.GetCurrent(0), idle);
        s.Update(0.02f);
        EXPECT_EQ(s.GetCurrent(0), hit);
        EXPECT_NEAR(hit->TrackTime(), 0.01f, 1e-5);
    }
}

TEST_F(AnimationStateTest, PositiveDelayCountsFromThePreviousEntrysStart) {
    state.SetAnimation(0, "eat", false);
    state.Update(0.5f);
    TrackEntry hit = state.AddAnimation(0, "hit", false, 0.3f);
    // 0.3 s after the eat started, which is already past: takes over in the next update.
    state.Update(0.1f);
    ASSERT_EQ(state.GetCurrent(0), hit);
    // The hit was due at 0.3 s and the eat has reached 0.6 s by now, yet the hit gets only the 0.1
    // s of this update. An overdue entry does not catch up on time from before it was queued.
    EXPECT_NEAR(hit->TrackTime(), 0.1f, 1e-5);
}

TEST_F(AnimationStateTest, AddOnAnEmptyTrackActsAsSet) {
    TrackEntry hit = state.AddAnimation(0, "hit", false, 0);
    // With no entry to wait for, the new one becomes current within the call, without an update.
    ASSERT_TRUE(hit);
    EXPECT_EQ(state.GetCurrent(0), hit);
    EXPECT_EQ(log.Take(), Lines{"Start:hit"});  // delivered before the call returned
}

TEST_F(AnimationStateTest, LoopedEntryCompletesEveryLoopAndFiresEventsEveryLoop) {
    TrackEntry idle = state.SetAnimation(0, "idle", true);
    int entryCompletes = 0;
    idle->Complete.Add([&](TrackEntry) { ++entryCompletes; });
    Step(180);  // 3 s
    EXPECT_EQ(entryCompletes, 3);
    EXPECT_EQ(log.Count("Complete:idle"), 3);
    EXPECT_EQ(log.Count("Event:idle:start"), 4);  // the 0 s key of loops 0..3 (loop 3 began at 3 s)
    EXPECT_EQ(log.Count("Event:idle:sound"), 3);
    // IsComplete is already true although the loop goes on playing, so it cannot be used to tell
    // that a looped entry has stopped.
    EXPECT_TRUE(idle->IsComplete());
    // Track time is not wrapped at the loop end; it runs on across loops.
    EXPECT_NEAR(idle->TrackTime(), 3.0f, 1e-4);
}

TEST_F(AnimationStateTest, OneUpdateOverALoopEndOrdersEventsCompleteThenNewLoop) {
    state.SetAnimation(0, "idle", true);
    // Moves past the keys at 0 and 0.5 s, so that the next update meets the loop end first.
    state.Update(0.75f);
    log.Take();
    state.Update(1.0f);  // 0.75 -> 1.75: the old loop's end, then the new loop's 0 and 0.5 keys
    Lines expected = {"Complete:idle", "Event:idle:start", "Event:idle:sound"};
    EXPECT_EQ(log.Take(), expected);
}

TEST_F(AnimationStateTest, OneShotCompletesOnceAndStaysCurrent) {
    TrackEntry hit = state.SetAnimation(0, "hit", false);
    Step(60);
    EXPECT_EQ(log.Count("Complete:hit"), 1);
    Step(120);
    EXPECT_EQ(log.Count("Complete:hit"), 1);
    EXPECT_EQ(log.Count("Event:hit:sound"), 1);
    EXPECT_EQ(state.GetCurrent(0), hit);
    EXPECT_TRUE(hit->IsComplete());
    EXPECT_NEAR(hit->TrackTime(), 3.0f, 1e-4);  // keeps growing
    // Progress stops at 1 while the track time runs on to three times the duration.
    EXPECT_FLOAT_EQ(hit->Progress(), 1.0f);
}

TEST_F(AnimationStateTest, ReplacedEntryGetsInterruptAndEndAndNeverCompletes) {
    TrackEntry eat = state.SetAnimation(0, "eat", false);
    TrackEntry queued = state.AddAnimation(0, "idle", true, 0);
    int eatCompletes = 0, eatEvents = 0;
    eat->Complete.Add([&](TrackEntry) { ++eatCompletes; });
    eat->Event.Add([&](TrackEntry, const EventData&) { ++eatEvents; });
    Step(30);
    log.Take();
    TrackEntry hit = state.SetAnimation(0, "hit", false);
    // The queued idle goes first and gets only Dispose, because it never started. The playing eat
    // gets the full Interrupt, End, Dispose sequence before its replacement starts.
    Lines expected = {"Dispose:idle", "Interrupt:eat", "End:eat", "Dispose:eat", "Start:hit"};
    EXPECT_EQ(log.Take(), expected);
    // These 3 s would have carried eat past its end at 2 s, so the zero counts show that it really
    // stopped. It was replaced at 0.5 s, before its first key at 1 s.
    Step(180);
    EXPECT_EQ(eatCompletes, 0);
    EXPECT_EQ(eatEvents, 0);
    EXPECT_EQ(log.Count("Complete:eat"), 0);
    EXPECT_EQ(log.Count("Start:idle"), 0);  // the queue was dropped with it
    EXPECT_EQ(state.GetCurrent(0), hit);
    // The old handle outlives its entry: setters do nothing, reads keep the last values.
    EXPECT_TRUE(eat->IsEnded());
    eat->SetTimeScale(3);
    EXPECT_FLOAT_EQ(eat->TimeScale(), 1.0f);
    EXPECT_NEAR(eat->TrackTime(), 0.5f, 1e-4);
    EXPECT_TRUE(queued->IsEnded());
}

TEST_F(AnimationStateTest, SameLoopedNameAgainRestartsIt) {
    TrackEntry a = state.SetAnimation(0, "idle", true);
    Step(30);
    TrackEntry b = state.SetAnimation(0, "idle", true);
    // Setting the name that already plays is not ignored: it makes a new entry at time 0 and ends
    // the old handle, so code that kept the old one no longer controls the track.
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a->IsEnded());
    EXPECT_FLOAT_EQ(b->TrackTime(), 0.0f);
}

TEST_F(AnimationStateTest, TimeScaleZeroFreezesAndResumeAtAStoredTime) {
    TrackEntry eat = state.SetAnimation(0, "eat", false);
    Step(30);  // 0.5 s
    // Pause: the hold-to-draw pattern keeps the track time and resumes from it.
    eat->SetTimeScale(0);
    float stored = eat->TrackTime();
    log.Take();
    // 240 frames are 4 s, well over the 1.5 s that eat has left, so any leak of time through the
    // zero scale would show up as events or a completion.
    Step(240);
    EXPECT_FLOAT_EQ(eat->TrackTime(), stored);
    EXPECT_TRUE(log.Take().empty());  // no events, no completion while frozen
    // Writing back the time the entry already has neither skips nor repeats keys: those at 1 s and
    // 1.5 s still fire once each.
    eat->SetTrackTime(stored);
    eat->SetTimeScale(1);
    int frame = StepUntil(200, [&] { return log.Count("Complete:eat") == 1; });
    // 270 is the 30 frames played plus the 240 frozen ones; 1.5 s at 60 frames per second makes
    // 90.
    EXPECT_EQ(frame - 270, 90);  // the remaining 1.5 s
    EXPECT_EQ(log.Count("Event:eat:eat"), 1);
    EXPECT_EQ(log.Count("Event:eat:sound"), 1);
}

TEST_F(AnimationStateTest, FrozenEntryHoldsItsQueue) {
    TrackEntry hit = state.SetAnimation(0, "hit", false);
    state.AddAnimation(0, "idle", true, 0);
    hit->SetTimeScale(0);
    // Two seconds pass, twice the queued entry's delay. The delay is measured on hit's own track
    // time, which stands still, so idle starts only after hit has played its full second.
    Step(120);
    EXPECT_EQ(state.GetCurrent(0), hit);
    hit->SetTimeScale(1);
    Step(60);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
}

TEST_F(AnimationStateTest, SettingTrackTimeSkipsTheEventsOfTheSkippedSpan) {
    TrackEntry eat = state.SetAnimation(0, "eat", false);
    eat->SetTrackTime(1.2f);  // before the first update: starts there
    // Runs from 1.2 to 1.7 s, which crosses the key at 1.5 s but not the one at 1 s that was
    // jumped over.
    Step(30);
    EXPECT_EQ(log.Count("Event:eat:eat"), 0);
    EXPECT_EQ(log.Count("Event:eat:sound"), 1);
    EXPECT_NEAR(eat->TrackTime(), 1.7f, 1e-4);
}

TEST_F(AnimationStateTest, StateTimeScaleMultipliesEveryTrack) {
    TrackEntry t0 = state.SetAnimation(0, "eat", false);
    TrackEntry t1 = state.SetAnimation(1, "idle", true);
    t1->SetTimeScale(0.5f);
    state.SetTimeScale(2);
    // The two scales multiply: track 0 advances 0.25 x 2 x 1 = 0.5 s and track 1 advances 0.25 x 2
    // x 0.5 = 0.25 s.
    state.Update(0.25f);
    EXPECT_NEAR(t0->TrackTime(), 0.5f, 1e-6);
    EXPECT_NEAR(t1->TrackTime(), 0.25f, 1e-6);
    state.SetTimeScale(-1);  // rejected
    EXPECT_FLOAT_EQ(state.TimeScale(), 2.0f);
}

TEST_F(AnimationStateTest, HandlerSettingANewAnimationInsideComplete) {
    TrackEntry hit = state.SetAnimation(0, "hit", false);
    TrackEntry next;
    // The handler replaces the entry that is being notified. The notifications this causes are
    // delivered after the current one, so Complete:hit still comes before Interrupt:hit in the
    // log.
    hit->Complete.Add([&](TrackEntry) { next = state.SetAnimation(0, "eat", false); });
    log.Take();
    Step(60);
    ASSERT_TRUE(next);
    EXPECT_EQ(state.GetCurrent(0), next);
    // Delivered in the same drain, after the completion.
    Lines expected = {"Event:hit:sound", "Complete:hit", "Interrupt:hit",
                      "End:hit",         "Dispose:hit",  "Start:eat"};
    EXPECT_EQ(log.Take(), expected);
    // An entry set from a handler starts at 0 and takes no time from the update that called the
    // handler.
    EXPECT_FLOAT_EQ(next->TrackTime(), 0.0f);
    Step(60);
    EXPECT_EQ(log.Count("Event:eat:eat"), 1);
    EXPECT_EQ(log.Count("Complete:hit"), 0);
}

TEST_F(AnimationStateTest, HandlerReplacingALoopSuppressesTheOldEntrysLaterNotifications) {
    // One update crosses idle's loop end; the Complete handler replaces the idle, so the new
    // loop's keys that were already queued for it are never delivered.
    TrackEntry idle = state.SetAnimation(0, "idle", true);
    state.Update(0.75f);
    idle->Complete.Add([&](TrackEntry) { state.SetAnimation(0, "hit", false); });
    log.Take();
    state.Update(1.0f);
    Lines expected = {"Complete:idle", "Interrupt:idle", "End:idle", "Dispose:idle", "Start:hit"};
    EXPECT_EQ(log.Take(), expected);
}

TEST_F(AnimationStateTest, EntryHandlersRunBeforeStateHandlersAndEndedHandlesStaySilent) {
    std::vector<std::string> order;
    // Registered before the entry's handler, so the order checked below cannot come from the order
    // of registration.
    state.Complete.Add([&](TrackEntry) { order.push_back("state"); });
    TrackEntry hit = state.SetAnimation(0, "hit", false);
    hit->Complete.Add([&](TrackEntry) { order.push_back("entry"); });
    Step(60);
    EXPECT_EQ(order, (std::vector<std::string>{"entry", "state"}));
    int late = 0;
    hit->Complete.Add([&](TrackEntry) { ++late; });
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    hit->SetTrackTime(0);  // ended: ignored
    // The late handler was added after hit had completed. Had SetTrackTime(0) still worked on the
    // ended handle, these 2 s would have played hit again and called it.
    Step(120);
    EXPECT_EQ(late, 0);
}

TEST_F(AnimationStateTest, UnknownNamesLogAndChangeNothing) {
    TrackEntry hit = state.SetAnimation(0, "hit", false);
    LogCapture cap;
    TrackEntry none = state.SetAnimation(0, "jump", true);
    EXPECT_FALSE(none);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "jump"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "hero"));
    EXPECT_FALSE(state.AddAnimation(0, "fly", false, 0));
    EXPECT_FALSE(state.SetAnimation(-1, "hit", false));
    // One error for each refused call: the unknown "jump", the unknown "fly" and the negative
    // track. The refusals leave hit current and the queue empty.
    EXPECT_EQ(cap.Count(LogLevel::Error), 3u);
    EXPECT_EQ(state.GetCurrent(0), hit);
    EXPECT_EQ(state.QueuedCount(0), 0);
    EXPECT_EQ(state.FindAnimation("jump"), nullptr);
    ASSERT_NE(state.FindAnimation("eat"), nullptr);
    EXPECT_FLOAT_EQ(state.FindAnimation("eat")->duration, 2.0f);
    // A null handle throws like a null Ref, which engine entry points catch.
    EXPECT_THROW(none->TrackTime(), NullRefError);
}

TEST_F(AnimationStateTest, TakeOverWithAMixStillCompletesTheOutgoingEntry) {
    state.SetAnimation(0, "hit", false);
    TrackEntry blend = state.AddAnimation(0, "blend", false, 0);
    EXPECT_FLOAT_EQ(blend->MixDuration(), 0.25f);  // the data's pair
    // The take-over moves forward by the mix, 1.0 - 0.25 = 0.75 s, so that the mix ends just as
    // hit does. At 60 frames per second that is frame 45.
    EXPECT_FLOAT_EQ(blend->Delay(), 0.75f);
    log.Take();
    int frame = StepUntil(120, [&] { return state.GetCurrent(0) == blend; });
    EXPECT_EQ(frame, 45);
    EXPECT_EQ(blend->MixingFromName(), "hit");
    // There is no End or Dispose yet: during the mix the outgoing entry still plays and can still
    // fire events and complete.
    Lines atTakeOver = {"Event:hit:sound", "Interrupt:hit", "Start:blend"};
    EXPECT_EQ(log.Take(), atTakeOver);
    Step(15);  // hit reaches its end during the mix; the mix ends at the same moment
    Lines atEnd = {"Complete:hit", "End:hit", "Dispose:hit"};
    EXPECT_EQ(log.Take(), atEnd);
    EXPECT_EQ(blend->MixingFromName(), "");
}

TEST_F(AnimationStateTest, EmptyAnimationAndClearTrack) {
    TrackEntry idle = state.SetAnimation(1, "idle", true);
    TrackEntry empty = state.SetEmptyAnimation(1, 0.2f);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    EXPECT_EQ(state.GetCurrent(1)->AnimationName(), "<empty>");
    EXPECT_FLOAT_EQ(empty->MixDuration(), 0.2f);
    // Replacing by a set call ends the old entry at once, even with a mix of 0.2 s, unlike the
    // queued take-over above, whose outgoing entry lives until the mix is over.
    EXPECT_TRUE(idle->IsEnded());
    Step(60);
    EXPECT_EQ(state.GetCurrent(1), empty);  // the track keeps holding the empty entry
    log.Take();
    state.ClearTrack(1);
    Lines expected = {"Interrupt:<empty>", "End:<empty>", "Dispose:<empty>"};
    EXPECT_EQ(log.Take(), expected);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    // Asking for a track that was never used gives null.
    EXPECT_EQ(state.GetCurrent(5), nullptr);
}

TEST_F(AnimationStateTest, MixDurationIsSettableUntilTheFirstUpdate) {
    TrackEntry hit = state.SetAnimation(0, "hit", false);
    hit->SetMixDuration(0.4f);
    EXPECT_FLOAT_EQ(hit->MixDuration(), 0.4f);
    // The first update fixes the mix length; the later attempt to set it to 0 has no effect.
    state.Update(kStep);
    hit->SetMixDuration(0);
    EXPECT_FLOAT_EQ(hit->MixDuration(), 0.4f);
}

}  // namespace
