/*
 * Changes the monster's skin at the start of the step and lets a timer end it, with no input from
 * the player.
 */
#include "game/levels/Mommy/MommyStepMouth.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(MommyStepMouth)

using H = MonsterStepHelpers;

void MommyStepMouth::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_fx", _fx);
}

void MommyStepMouth::Begin() {
    GrellTransformStepController::Begin();
    ApplyMouth();
    FinishAfter(1.0f);
}

void MommyStepMouth::ApplyMouth() {
    SetSkin("ad");
    // An advance of 0 leaves the animation time where it is and only brings the new skin into
    // view.
    if (engine::SkeletonView* view = _monsterSpine.Get()) view->AdvanceFrame(0);
    H::PlayFx(_fx.Get());
    H::PlaySound(AudioType::Sprakling);
}

void MommyStepMouth::DeclarePlays(SkeletonPlays& plays) const {
    TimedAnimationStep::DeclarePlays(plays);
    plays.Skins({"ad"});
}
