/*
 * Gives scene skeletons and skeleton views the same playback calls by sending both overload sets
 * to four file-local functions that work on their common SkeletonComponent type. Views can also be
 * paused, resumed and queried. The handler functions take a track entry and hand the same one
 * back, so a start and its handlers can be nested in one expression.
 */
#include "game/core/anim/SpineHelper.h"

#include "engine/base/Log.h"

namespace SpineHelper {

using engine::SkeletonComponent;
using engine::TrackEntry;

namespace {

TrackEntry Set(SkeletonComponent* s, const std::string& name, bool loop) {
    // The empty entry returned here passes through the handler functions untouched, so a chained
    // call needs no null check of its own.
    if (!s) {
        engine::Log::Error("SpineHelper.SetAnimation: no skeleton for animation " + name);
        return {};
    }
    return s->AnimationState().SetAnimation(0, name, loop);
}

TrackEntry Add(SkeletonComponent* s, const std::string& name, bool loop) {
    if (!s) {
        engine::Log::Error("SpineHelper.AddAnimation: no skeleton for animation " + name);
        return {};
    }
    return s->AnimationState().AddAnimation(0, name, loop, 0);
}

void Skin(SkeletonComponent* s, const std::string& skinName) {
    if (!s) return;
    // The skin must be set before the reset, so that the slots take their setup attachments from
    // the new skin and not from the previous one.
    s->Skeleton().SetSkin(skinName);
    s->Skeleton().SetSlotsToSetupPose();
}

float Duration(SkeletonComponent* s, const std::string& name) {
    if (!s) return 0;
    const engine::AnimationData* a = s->FindAnimation(name);
    // An unknown name and an animation of zero length both give 0, so the result cannot tell them
    // apart.
    return a ? a->duration : 0;
}

}  // namespace

TrackEntry SpineHelper::SetAnimation(engine::SceneSkeleton* skeleton, const std::string& animationName,
                                     bool loop) {
    return Set(skeleton, animationName, loop);
}
TrackEntry SpineHelper::AddAnimation(engine::SceneSkeleton* skeleton, const std::string& animationName,
                                     bool loop) {
    return Add(skeleton, animationName, loop);
}
void SpineHelper::SetSkin(engine::SceneSkeleton* skeleton, const std::string& skinName) {
    Skin(skeleton, skinName);
}
float SpineHelper::GetAnimationDuration(engine::SceneSkeleton* skeleton, const std::string& animationName) {
    return Duration(skeleton, animationName);
}

TrackEntry SpineHelper::SetAnimation(engine::SkeletonView* view, const std::string& animationName,
                                     bool loop) {
    return Set(view, animationName, loop);
}
TrackEntry SpineHelper::AddAnimation(engine::SkeletonView* view, const std::string& animationName,
                                     bool loop) {
    return Add(view, animationName, loop);
}
void SpineHelper::SetSkin(engine::SkeletonView* view, const std::string& skinName) {
    Skin(view, skinName);
}
float SpineHelper::GetAnimationDuration(engine::SkeletonView* view, const std::string& animationName) {
    return Duration(view, animationName);
}

float SpineHelper::Pause(engine::SkeletonView* view) {
    if (!view) return 0;
    TrackEntry current = view->AnimationState().GetCurrent(0);
    if (!current) return 0;
    // The entry stays on the track, so IsPlayingAnimation still reports it while paused. The
    // returned time can be given back later: paused at 1.5, Resume(view, 1.5) goes on from there.
    current->SetTimeScale(0);
    return current->TrackTime();
}

float SpineHelper::Resume(engine::SkeletonView* view, float time) {
    if (!view) return 0;
    TrackEntry current = view->AnimationState().GetCurrent(0);
    if (!current) return 0;
    current->SetTrackTime(time);
    // The scale becomes 1 whatever it was before the pause; an entry that ran at 0.5 comes back at
    // full speed.
    current->SetTimeScale(1);
    return current->TrackTime();
}

float SpineHelper::Resume(engine::SkeletonView* view) {
    if (!view) return 0;
    TrackEntry current = view->AnimationState().GetCurrent(0);
    if (!current) return 0;
    // Passing the entry's own track time back leaves the playhead in place, so only the time scale
    // changes.
    return Resume(view, current->TrackTime());
}

bool SpineHelper::IsPlayingAnimation(engine::SkeletonView* view, const std::string& animationName) {
    if (!view) return false;
    TrackEntry current = view->AnimationState().GetCurrent(0);
    return current && current->AnimationName() == animationName;
}

TrackEntry SpineHelper::OnComplete(TrackEntry entry, Action action, const engine::Object* owner) {
    if (entry)
        entry->Complete.Add(
            [action = std::move(action)](TrackEntry) {
                // Calling an empty std::function throws, so an empty action is accepted and
                // skipped here.
                if (action) action();
            },
            owner);
    return entry;
}

// Without an owner nothing ties the handler to an object's life, so whatever the action captures
// must then stay valid as long as the entry can raise events.
TrackEntry SpineHelper::OnSoundEvent(TrackEntry entry, Action action, const engine::Object* owner) {
    if (entry)
        entry->Event.Add(
            [action = std::move(action)](TrackEntry, const engine::EventData& e) {
                if (action && e.name == kSoundEvent) action();
            },
            owner);
    return entry;
}

TrackEntry SpineHelper::OnEvent(TrackEntry entry, EventAction action, const engine::Object* owner) {
    if (entry)
        entry->Event.Add(
            [action = std::move(action)](TrackEntry, const engine::EventData& e) {
                if (action) action(e.name);
            },
            owner);
    return entry;
}

}  // namespace SpineHelper
