/*
 * Plays short made-up animations on a skeleton view and checks how the animation helpers start,
 * queue, loop, pause and report them. SetUp registers a skeleton with chosen lengths and event
 * times, and records the name and loop flag of entries as they start. The tests call a helper,
 * move time on with Advance, then read that record, a callback's counter or the current entry of
 * track 0. The waits are worked out from the lengths, so changing a duration in SetUp means
 * recalculating the numbers in the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "game/core/anim/AnimationHelper.h"
#include "game/core/anim/SpineHelper.h"
#include "tests/game/core/CoreScene.h"

using engine::TrackEntry;
using Spine = SpineHelper::SpineHelper;
using Parvik::AnimationHelper;

namespace {

class SpineHelperTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        // The table test calls SetUp again for each row, so the record must be emptied here or one
        // row's starts would leak into the next.
        started.clear();
        engine::SkeletonData data;
        data.name = "core-test-character";
        data.skins = {"default", "ad"};
        auto anim = [](std::string name, float duration, std::vector<engine::EventData> events = {}) {
            engine::AnimationData a;
            a.name = std::move(name);
            a.duration = duration;
            a.events = std::move(events);
            return a;
        };
        // "hammer" puts "hit" at 0.4 between sounds at 0.3 and 0.6, so a filter that stops after
        // the first sound or lets "hit" through gives a wrong count.
        data.animations = {anim("a", 0.5f), anim("b", 0.5f), anim("idle", 1.0f, {{"sound", 0.5f}}),
                           anim("hammer", 1.0f, {{"sound", 0.3f}, {"hit", 0.4f}, {"sound", 0.6f}}),
                           anim("draw", 2.0f)};
        engine::Assets::AddSkeleton(data);
        auto* node = MakeRect("Character", {540, 960}, {400, 600}, {0.5f, 0.5f});
        view = node->AddComponent<engine::SkeletonView>();
        view->SetSkeletonDataName("core-test-character");
        // A queued entry is recorded when playback reaches it, not when it is queued, so the list
        // shows the order really played.
        view->AnimationState().Start.Add(
            [this](TrackEntry e) { started.emplace_back(e->AnimationName(), e->Loop()); });
    }
    engine::SkeletonView* view = nullptr;
    std::vector<std::pair<std::string, bool>> started;
};

TEST_F(SpineHelperTest, SetAnimationsLoopsExactlyTheEntriesNamedLikeTheLast) {
    using Started = std::vector<std::pair<std::string, bool>>;
    struct Case {
        const char* what;
        std::vector<std::string> names;
        bool endedWithIdle;
        Started expected;
    };
    // The loop rule compares names, not positions: an entry after the first loops if its name
    // equals the last one's and the flag is set. In {"a", "idle", "b", "idle"} both idles loop,
    // while in {"a", "a"} the first stays a one-shot because it is the first.
    const Case cases[] = {
        {"ends in a looped idle", {"a", "b", "idle"}, true, {{"a", false}, {"b", false}, {"idle", true}}},
        {"idle plays once without the flag",
         {"a", "b", "idle"},
         false,
         {{"a", false}, {"b", false}, {"idle", false}}},
        {"an earlier entry named like the last loops too",
         {"a", "idle", "b", "idle"},
         true,
         {{"a", false}, {"idle", true}, {"b", false}, {"idle", true}}},
        {"one name never loops", {"idle"}, true, {{"idle", false}}},
        {"the first entry never loops", {"a", "a"}, true, {{"a", false}, {"a", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TrackEntry first = AnimationHelper::SetAnimations(view, c.names, c.endedWithIdle, 0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->AnimationName(), c.names[0]);
        // The longest row starts its last entry after 0.5 + 1.0 + 0.5 = 2.0 s, so 4 s is enough
        // for each row to play through its list.
        Advance(4);
        EXPECT_EQ(started, c.expected);
    }
}

TEST_F(SpineHelperTest, SetAnimationsGivesTheMixToTheFirstEntryOnly) {
    TrackEntry first = AnimationHelper::SetAnimations(view, {"a", "idle"}, true, 0.25f);
    EXPECT_FLOAT_EQ(first->MixDuration(), 0.25f);
    // "a" lasts 0.5 s, so at 0.6 s the queued "idle" has become the current entry.
    Advance(0.6);
    TrackEntry idle = view->AnimationState().GetCurrent(0);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->AnimationName(), "idle");
    EXPECT_FLOAT_EQ(idle->MixDuration(), 0);  // the data's default mix
}

TEST_F(SpineHelperTest, AddAnimationQueuesAnIdleAfterTheFirst) {
    Spine::SetAnimation(view, "a", false);
    Spine::AddAnimation(view, "idle", true);
    Advance(0.25);
    EXPECT_TRUE(Spine::IsPlayingAnimation(view, "a"));
    // 0.25 + 0.35 = 0.6 s, just past the 0.5 s of "a".
    Advance(0.35);
    EXPECT_TRUE(Spine::IsPlayingAnimation(view, "idle"));
    EXPECT_TRUE(view->AnimationState().GetCurrent(0)->Loop());
}

TEST_F(SpineHelperTest, OnCompleteFiresOnceForAOneShotAndEveryCycleForALoop) {
    int oneShot = 0, looped = 0;
    Spine::OnComplete(Spine::SetAnimation(view, "a", false), [&] { ++oneShot; });
    Advance(2);
    EXPECT_EQ(oneShot, 1);
    AnimationHelper::SetAnimation(view, "idle", true, [&] { ++looped; });
    // "idle" lasts 1.0 s, so cycles end at 1, 2 and 3 s; the extra 0.05 s keeps the third end
    // inside the wait.
    Advance(3.05);
    EXPECT_EQ(looped, 3);
}

TEST_F(SpineHelperTest, SoundEventsAreFilteredAndOtherEventsPassByName) {
    int sounds = 0;
    std::vector<std::string> names;
    TrackEntry e = Spine::SetAnimation(view, "hammer", false);
    // Both helpers hand back the entry they were given, which is what lets the calls be nested on
    // one entry.
    TrackEntry same = Spine::OnEvent(Spine::OnSoundEvent(e, [&] { ++sounds; }),
                                     [&](const std::string& n) { names.push_back(n); });
    EXPECT_EQ(same, e);
    Advance(1.2);
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(names, (std::vector<std::string>{"sound", "hit", "sound"}));
}

TEST_F(SpineHelperTest, AHandlerWithAnOwnerIsDroppedWhenTheOwnerDies) {
    auto* ownerNode = MakeRect("Owner", {0, 0}, {1, 1});
    int calls = 0;
    Spine::OnComplete(
        Spine::SetAnimation(view, "idle", true), [&] { ++calls; }, ownerNode);
    Advance(1.05);
    EXPECT_EQ(calls, 1);
    engine::Destroy(ownerNode);
    // The loop goes on and ends two more cycles here, so an unchanged count shows that the handler
    // went away with its owner and not that the animation stopped.
    Advance(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpineHelperTest, PauseAndResumeKeepTheTrackTime) {
    Spine::SetAnimation(view, "draw", false);
    Advance(0.5);
    float paused = Spine::Pause(view);
    EXPECT_NEAR(paused, 0.5f, 1e-4);
    Advance(1);
    // A whole second passed while paused, yet the track time may not have moved.
    EXPECT_NEAR(view->AnimationState().GetCurrent(0)->TrackTime(), paused, 1e-6);
    EXPECT_NEAR(Spine::Resume(view), paused, 1e-6);
    Advance(0.25);
    EXPECT_NEAR(view->AnimationState().GetCurrent(0)->TrackTime(), 0.75f, 1e-4);

    // The second round passes the saved time to Resume explicitly: paused at 0.75, resumed at
    // 0.75, and 0.25 s later at 1.0.
    float again = Spine::Pause(view);
    Advance(0.5);
    EXPECT_NEAR(Spine::Resume(view, again), again, 1e-6);
    Advance(0.25);
    EXPECT_NEAR(view->AnimationState().GetCurrent(0)->TrackTime(), 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(view->AnimationState().GetCurrent(0)->TimeScale(), 1);
}

TEST_F(SpineHelperTest, QueriesAndEmptyTrack) {
    EXPECT_FALSE(Spine::IsPlayingAnimation(view, "a"));
    // With nothing on the track both calls answer 0 instead of touching an entry.
    EXPECT_FLOAT_EQ(Spine::Pause(view), 0);
    EXPECT_FLOAT_EQ(Spine::Resume(view), 0);
    EXPECT_FLOAT_EQ(Spine::GetAnimationDuration(view, "draw"), 2);
    EXPECT_FLOAT_EQ(Spine::GetAnimationDuration(view, "nope"), 0);
    Spine::SetAnimation(view, "b", false);
    EXPECT_FALSE(Spine::IsPlayingAnimation(view, "a"));
    EXPECT_TRUE(Spine::IsPlayingAnimation(view, "b"));
    Advance(1);
    EXPECT_TRUE(Spine::IsPlayingAnimation(view, "b"));  // a finished one-shot stays current
    // The counter is compared with its earlier value, because the calls before may already have
    // raised it; changing the skin must add exactly one reset of the slots.
    int resets = view->Skeleton().SlotSetupPoseCount();
    Spine::SetSkin(view, "ad");
    EXPECT_EQ(view->Skeleton().SkinName(), "ad");
    EXPECT_EQ(view->Skeleton().SlotSetupPoseCount(), resets + 1);
}

TEST_F(SpineHelperTest, AMissingAnimationLogsAndGivesANullEntryEveryHelperAccepts) {
    engine::LogCapture logs;
    int calls = 0;
    // The null entry from this failed start is fed to the other helpers below, so callers can
    // chain them without checking first.
    TrackEntry e = Spine::SetAnimation(view, "missing", false);
    EXPECT_FALSE(e);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "missing"));
    EXPECT_FALSE(Spine::OnComplete(e, [&] { ++calls; }));
    EXPECT_FALSE(Spine::OnSoundEvent(e, [&] { ++calls; }));
    EXPECT_FALSE(Spine::OnEvent(e, [&](const std::string&) { ++calls; }));
    AnimationHelper::OnComplete(e, [&] { ++calls; });
    EXPECT_FALSE(AnimationHelper::SetAnimation(view, "missing", true, [&] { ++calls; }));
    // An empty list has no first entry to return, so the result is null as well.
    EXPECT_FALSE(AnimationHelper::SetAnimations(view, {}, true, 0));
    EXPECT_FALSE(Spine::SetAnimation(static_cast<engine::SkeletonView*>(nullptr), "a", false));
    // Time runs on so that a callback hooked up by mistake would have a chance to fire.
    Advance(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
