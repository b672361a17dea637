#pragma once
// SpineHelper: the toolbox level code drives skeletons with. Every operation addresses track 0 of
// the skeleton's animation state. The setting operations return the new track entry so callers
// can chain handlers and adjust it (mix duration 0 for a hard cut, time scale):
//
//     SpineHelper::SpineHelper::OnComplete(
//         SpineHelper::SpineHelper::OnSoundEvent(SpineHelper::SpineHelper::SetAnimation(view, "hammer",
//         false),
//                                                 [this] { PlayHit(); }),
//         [this] { NextState(); }, this);
//
// An animation name the skeleton lacks is logged by the runtime (skeleton and name) and gives a
// null entry; every operation here accepts a null entry or view and then does nothing. Handlers
// stay with their entry and are never removed; when an owner is given, a handler is dropped once
// that owner is destroyed.

#include <functional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonView.h"

namespace SpineHelper {

class SpineHelper {
public:
    using Action = std::function<void()>;
    using EventAction = std::function<void(const std::string&)>;

    // ---- scene skeleton ----
    static engine::TrackEntry SetAnimation(engine::SceneSkeleton* skeleton, const std::string& animationName,
                                           bool loop);
    static engine::TrackEntry AddAnimation(engine::SceneSkeleton* skeleton, const std::string& animationName,
                                           bool loop);
    static void SetSkin(engine::SceneSkeleton* skeleton, const std::string& skinName);
    static float GetAnimationDuration(engine::SceneSkeleton* skeleton, const std::string& animationName);

    // ---- skeleton view ----
    static engine::TrackEntry SetAnimation(engine::SkeletonView* view, const std::string& animationName,
                                           bool loop);
    // Queued on track 0 with delay 0: it begins when the last queued entry reaches its end (after
    // a looped entry, at the end of its current loop).
    static engine::TrackEntry AddAnimation(engine::SkeletonView* view, const std::string& animationName,
                                           bool loop);
    // Sets the skin by name, then returns every slot to the setup pose.
    static void SetSkin(engine::SkeletonView* view, const std::string& skinName);
    // The named animation's duration in the skeleton's data; 0 when it has none of that name.
    static float GetAnimationDuration(engine::SkeletonView* view, const std::string& animationName);
    // Freezes the entry current on track 0 (time scale 0) and returns its track time. On an empty
    // track nothing changes and the result is 0.
    static float Pause(engine::SkeletonView* view);
    // Moves the current entry's playhead to `time` and runs it at time scale 1; returns the track
    // time. On an empty track nothing changes and the result is 0.
    static float Resume(engine::SkeletonView* view, float time);
    // Goes on from where the current entry stands.
    static float Resume(engine::SkeletonView* view);
    // Whether track 0 holds an entry of that animation (a finished one-shot still counts).
    static bool IsPlayingAnimation(engine::SkeletonView* view, const std::string& animationName);

    // ---- track entry (chainable) ----
    // Calls the action at every completion of the entry (each loop for a looped entry).
    static engine::TrackEntry OnComplete(engine::TrackEntry entry, Action action,
                                         const engine::Object* owner = nullptr);
    // Calls the action for every event named "sound" the entry's playback passes.
    static engine::TrackEntry OnSoundEvent(engine::TrackEntry entry, Action action,
                                           const engine::Object* owner = nullptr);
    // Calls the action with the name of every event the entry's playback passes.
    static engine::TrackEntry OnEvent(engine::TrackEntry entry, EventAction action,
                                      const engine::Object* owner = nullptr);

    static constexpr const char* kSoundEvent = "sound";
};

}  // namespace SpineHelper
