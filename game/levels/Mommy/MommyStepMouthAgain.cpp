/*
 * Replays the mouth change as a retry linked to an earlier step. While enabled, it passes the
 * index of a finished step to SecondChance, which handles the link between the two.
 */
#include "game/levels/Mommy/MommyStepMouthAgain.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/core/monster/SecondChance.h"

ENGINE_REGISTER_COMPONENT(MommyStepMouthAgain)

using H = MonsterStepHelpers;

void MommyStepMouthAgain::Fields(engine::FieldVisitor& v) {
    MommyStepMouth::Fields(v);
    v.Field("_lastStep", _lastStep);
}

void MommyStepMouthAgain::OnEnable() {
    SecondChance::CheckLink(*this, _lastStep.Get());
    OnStepFinish.Add(this, &MommyStepMouthAgain::OnLastStepFinish);
}

void MommyStepMouthAgain::OnDisable() {
    OnStepFinish.Remove(this, &MommyStepMouthAgain::OnLastStepFinish);
}

void MommyStepMouthAgain::OnLastStepFinish(int stepIndex, bool /*isShowSuccessFx*/) {
    SecondChance::CopyResult(*this, _lastStep.Get(), stepIndex);
}

// Calls ApplyMouth directly and not through MommyStepMouth::Begin, so a change to that Begin does
// not reach this step.
void MommyStepMouthAgain::Begin() {
    SecondChance::MarkLinked(_lastStep.Get());
    IsSuccess = true;
    ApplyMouth();
    FinishAfter(1.0f);
}
