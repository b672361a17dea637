/*
 * Shows both hair parts with an effect and a sound as soon as the step begins, then leaves the
 * ending to a timer, so the player has nothing to do.
 */
#include "game/levels/Mommy/MommyStepHair.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(MommyStepHair)

using H = MonsterStepHelpers;

void MommyStepHair::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_hair", _hair);
    v.Field("_hair2", _hair2);
    v.Field("_fx", _fx);
}

void MommyStepHair::Begin() {
    GrellTransformStepController::Begin();
    ApplyHair();
    FinishAfter(1.0f);
}

void MommyStepHair::ApplyHair() {
    SetShown(_hair.Get(), true);
    SetShown(_hair2.Get(), true);
    H::PlayFx(_fx.Get());
    H::PlaySound(AudioType::Sprakling);
}
