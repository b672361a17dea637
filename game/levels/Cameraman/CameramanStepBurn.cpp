/*
 * Runs the whole step from Begin: the sound and the finish are two timers started there, and
 * neither waits for the animation to end.
 */
#include "game/levels/Cameraman/CameramanStepBurn.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(CameramanStepBurn)

using H = MonsterStepHelpers;

void CameramanStepBurn::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_vest", _vest);
    v.Field("_toilet", _toilet);
}

void CameramanStepBurn::Begin() {
    SetShown(_vest.Get(), false);
    SetShown(_toilet.Get(), false);
    GrellTransformStepController::Begin();
    PlayAnimation("5");
    After(0.5f, [] { H::PlaySound(AudioType::Cameraman_Fire); });
    FinishAfter(4.0f);
}

// Names the animation Begin plays, so a change to one must be made in the other.
void CameramanStepBurn::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"5"});
}
