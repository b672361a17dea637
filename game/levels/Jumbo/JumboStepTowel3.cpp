/*
 * Ties a repeat of the towel step to the earlier one. While enabled it listens to the step-finish
 * event to take over a result, and its own Begin writes one back.
 */
#include "game/levels/Jumbo/JumboStepTowel3.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/SecondChance.h"

ENGINE_REGISTER_COMPONENT(JumboStepTowel3)

void JumboStepTowel3::Fields(engine::FieldVisitor& v) {
    JumboStepTowel2::Fields(v);
    v.Field("_lastStep", _lastStep);
}

void JumboStepTowel3::OnEnable() {
    JumboStepTowel2::OnEnable();
    SecondChance::CheckLink(*this, _lastStep.Get());
    GrellTransformStepController::OnStepFinish.Add(this, &JumboStepTowel3::OnStepFinish);
}

void JumboStepTowel3::OnDisable() {
    JumboStepTowel2::OnDisable();
    GrellTransformStepController::OnStepFinish.Remove(this, &JumboStepTowel3::OnStepFinish);
}

void JumboStepTowel3::OnStepFinish(int stepIndex, bool /*isShowSuccessFx*/) {
    // The event belongs to the class and not to one step, so the index is passed on to tell which
    // step finished.
    SecondChance::CopyResult(*this, _lastStep.Get(), stepIndex);
}

void JumboStepTowel3::Begin() {
    JumboStepTowel2::Begin();
    // Copied after the base Begin, so the earlier step receives the value as it stands once this
    // step has started.
    if (GrellTransformStepController* last = _lastStep.Get()) last->IsSuccess = IsSuccess;
}
