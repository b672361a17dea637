/*
 * Begin starts the machine's sound and the press animation together; a fixed 3 s timer ends the
 * step, whatever the length of either.
 */
#include "game/levels/Nabnab/NabnabStepSqueeze.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(NabnabStepSqueeze)

using H = MonsterStepHelpers;

void NabnabStepSqueeze::Begin() {
    GrellTransformStepController::Begin();
    H::PlayOnceShot(AudioType::Nabnab_PressureMachine);
    PlayAnimation("press");
    FinishAfter(3.0f);
}

// Must list the same name that Begin plays.
void NabnabStepSqueeze::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"press"});
}
