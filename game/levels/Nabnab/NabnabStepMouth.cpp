/*
 * Reveals the mouth in one go: Init hides it together with the effect's node, and Begin shows both
 * and sets the timed finish.
 */
#include "game/levels/Nabnab/NabnabStepMouth.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(NabnabStepMouth)

using H = MonsterStepHelpers;

void NabnabStepMouth::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_mouth", _mouth);
    v.Field("_fx", _fx);
}

void NabnabStepMouth::Init(engine::SkeletonView* monsterSpine) {
    SetShown(_mouth.Get(), false);
    SetShown(_fx.Get(), false);
    GrellTransformStepController::Init(monsterSpine);
}

void NabnabStepMouth::Begin() {
    GrellTransformStepController::Begin();
    H::PlaySound(AudioType::Sprakling);
    SetShown(_mouth.Get(), true);
    SetShown(_fx.Get(), true);
    // Played only after its node is shown, because Init left that node inactive.
    H::PlayFx(_fx.Get());
    FinishAfter(1.0f);
}
