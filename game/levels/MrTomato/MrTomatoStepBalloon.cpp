/*
 * Starts an animation in Begin and leaves the rest to two timers, so no input is needed.
 */
#include "game/levels/MrTomato/MrTomatoStepBalloon.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(MrTomatoStepBalloon)

using H = MonsterStepHelpers;

void MrTomatoStepBalloon::Begin() {
    GrellTransformStepController::Begin();
    PlayAnimation("blow");
    // Leaves the sound 4.5 - 1.8 = 2.7 s before the step finishes.
    After(1.8f, [] { H::PlaySound(AudioType::MrTomato_Balloon); });
    FinishAfter(4.5f);
}

void MrTomatoStepBalloon::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"blow"});
}
