/*
 * Starts a record's slam on track 0 and reads the length back from whatever entry is current
 * there, so the length has to be asked for right after PlayAnimation, while the slam has not yet
 * given way to the idle loop.
 */
#include "game/levels/Robot/HammerSlamInfor.h"

#include "engine/anim/AnimationState.h"

namespace MorviTransform::Robot::HammerStep {

void HammerSlamInfor::PlayAnimation(engine::SkeletonView* skeleton) const {
    if (!skeleton) return;
    engine::TrackEntry slam = skeleton->AnimationState().SetAnimation(0, SlamAnimationName, false);
    if (slam) slam->SetMixDuration(0);
    skeleton->AnimationState().AddAnimation(0, IdleAnimationName, true, 0);
}

// Gives 0 without a skeleton or a current entry, so the caller's wait adds no time.
float HammerSlamInfor::GetAnimationLength(engine::SkeletonView* skeleton) const {
    if (!skeleton) return 0;
    engine::TrackEntry current = skeleton->AnimationState().GetCurrent(0);
    return current ? current->AnimationEnd() : 0.0f;
}

}  // namespace MorviTransform::Robot::HammerStep
