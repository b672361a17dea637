#pragma once
// Parvik::AnimationHelper: sets animations on track 0 with a completion action, and plays a
// sequence of animations that can end in a looped idle. A null view or entry (an unknown
// animation name gives one; the runtime logs it) is accepted and does nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonView.h"

namespace Parvik {

class AnimationHelper {
public:
    using Action = std::function<void()>;

    // Sets the animation on track 0; the action (when given) runs at every completion of the new
    // entry, so at the end of every cycle of a looped one.
    static engine::TrackEntry SetAnimation(engine::SkeletonView* view, const std::string& animationName,
                                           bool loop, Action OnComplete,
                                           const engine::Object* owner = nullptr);
    static void OnComplete(engine::TrackEntry entry, Action action, const engine::Object* owner = nullptr);
    // names[0] is set on track 0, not looped, with mixDuration as its mix; each later name is
    // queued with delay 0, looped exactly when isEndedWithIdle is set and it equals the last name.
    // Returns the first entry (its completion marks the end of the first animation only). An
    // empty list logs an error and sets nothing.
    static engine::TrackEntry SetAnimations(engine::SkeletonView* view,
                                            const std::vector<std::string>& animationNames,
                                            bool isEndedWithIdle, float mixDuration);
};

}  // namespace Parvik
