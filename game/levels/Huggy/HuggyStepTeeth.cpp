/*
 * Does everything at once in Begin: sound, vibration, the teeth node and the particles; only the
 * finish waits, leaving 1.5 s for the effect to be seen.
 */
#include "game/levels/Huggy/HuggyStepTeeth.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(HuggyStepTeeth)

using H = MonsterStepHelpers;

void HuggyStepTeeth::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_teeth", _teeth);
    v.Field("_fx", _fx);
}

void HuggyStepTeeth::Begin() {
    GrellTransformStepController::Begin();
    H::PlaySound(AudioType::Sprakling);
    H::Vibrate();
    SetShown(_teeth.Get(), true);
    H::PlayFx(_fx.Get());
    FinishAfter(1.5f);
}
