/*
 * Thin layer over SpineHelper that adds completion actions and sequences. A sequence replaces what
 * plays on track 0 with its first name, then queues the rest behind it, so the set must come
 * before the adds.
 */
#include "game/core/anim/AnimationHelper.h"

#include "engine/base/Log.h"
#include "game/core/anim/SpineHelper.h"

namespace Parvik {

using engine::TrackEntry;

TrackEntry AnimationHelper::SetAnimation(engine::SkeletonView* view, const std::string& animationName,
                                         bool loop, Action OnComplete, const engine::Object* owner) {
    TrackEntry entry = SpineHelper::SpineHelper::SetAnimation(view, animationName, loop);
    // The parameter hides the method of the same name, hence the class qualifier.
    if (OnComplete) AnimationHelper::OnComplete(entry, std::move(OnComplete), owner);
    return entry;
}

void AnimationHelper::OnComplete(TrackEntry entry, Action action, const engine::Object* owner) {
    if (!action) return;
    SpineHelper::SpineHelper::OnComplete(entry, std::move(action), owner);
}

TrackEntry AnimationHelper::SetAnimations(engine::SkeletonView* view,
                                          const std::vector<std::string>& animationNames,
                                          bool isEndedWithIdle, float mixDuration) {
    if (animationNames.empty()) {
        engine::Log::Error("AnimationHelper.SetAnimations: no animation names");
        return {};
    }
    TrackEntry first = SpineHelper::SpineHelper::SetAnimation(view, animationNames[0], false);
    if (first) first->SetMixDuration(mixDuration);
    const std::string& last = animationNames.back();
    // The loop flag compares names, not positions: with isEndedWithIdle, {"a", "idle", "b",
    // "idle"} loops both "idle" entries. A single name skips this loop and plays once, even with
    // the flag set.
    for (std::size_t i = 1; i < animationNames.size(); ++i)
        SpineHelper::SpineHelper::AddAnimation(view, animationNames[i],
                                               isEndedWithIdle && animationNames[i] == last);
    return first;
}

}  // namespace Parvik
