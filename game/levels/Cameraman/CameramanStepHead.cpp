/*
 * Starts all its effects together in Begin and leaves the end to a single timer, so the step's
 * length does not follow the animation's.
 */
#include "game/levels/Cameraman/CameramanStepHead.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(CameramanStepHead)

using H = MonsterStepHelpers;

void CameramanStepHead::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_cameraHead", _cameraHead);
    v.Field("_fx", _fx);
}

void CameramanStepHead::Begin() {
    GrellTransformStepController::Begin();
    SetShown(_cameraHead.Get(), true);
    H::Vibrate();
    H::PlaySound(AudioType::Sprakling);
    H::PlayFx(_fx.Get());
    PlayAnimation("6");
    FinishAfter(2.0f);
}

// Has to list the same animation name that Begin passes to PlayAnimation.
void CameramanStepHead::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Animations({"6"});
}
