/*
 * Starts an animation and two timers in Begin, one for the sound and one for the finish, and needs
 * no input.
 */
#include "game/levels/Mommy/MommyStepPliers.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(MommyStepPliers)

using H = MonsterStepHelpers;

void MommyStepPliers::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("transform");
    After(0.7f, [] { H::PlaySound(AudioType::Mommy_Pliers); });
    FinishAfter(3.0f);
}

// Names the animation that Begin plays; change both together.
void MommyStepPliers::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"transform"});
}
