/*
 * Swaps one mouth object for another within a single Begin call, covers the change with an effect
 * and leaves the end of the step to a timer.
 */
#include "game/levels/Jumbo/JumboStepPutMouth.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(JumboStepPutMouth)

using H = MonsterStepHelpers;

void JumboStepPutMouth::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_oldMouth", _oldMouth);
    v.Field("_mouth", _mouth);
    v.Field("_fx", _fx);
}

void JumboStepPutMouth::Init(engine::SkeletonView* monsterSpine) {
    SetShown(_mouth.Get(), false);
    SetShown(_fx.Get(), false);
    GrellTransformStepController::Init(monsterSpine);
}

void JumboStepPutMouth::Begin() {
    GrellTransformStepController::Begin();
    H::PlaySound(AudioType::Sprakling);
    SetShown(_mouth.Get(), true);
    // Init switched the effect's object off, so it has to be active again before PlayFx starts it.
    SetShown(_fx.Get(), true);
    H::PlayFx(_fx.Get());
    SetShown(_oldMouth.Get(), false);
    FinishAfter(1.0f);
}
