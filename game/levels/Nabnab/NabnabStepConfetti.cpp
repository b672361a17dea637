/*
 * Begin queues everything from the same moment: the animation starts at once, and the sound and
 * vibration come 3 s before the timed finish.
 */
#include "game/levels/Nabnab/NabnabStepConfetti.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(NabnabStepConfetti)

using H = MonsterStepHelpers;

void NabnabStepConfetti::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("fire_work");
    After(0.5f, [] {
        H::Vibrate();
        H::PlayOnceShot(AudioType::Nabnab_Confetti);
    });
    FinishAfter(3.5f);
}

// The name listed here has to match the one Begin plays.
void NabnabStepConfetti::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"fire_work"});
}
