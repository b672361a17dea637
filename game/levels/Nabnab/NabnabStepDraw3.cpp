/*
 * Links a repeat of the second pen stage to the earlier step: it listens for finished steps while
 * enabled to copy that step's result, and writes its own back when played.
 */
#include "game/levels/Nabnab/NabnabStepDraw3.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/SecondChance.h"

ENGINE_REGISTER_COMPONENT(NabnabStepDraw3)

void NabnabStepDraw3::Fields(engine::FieldVisitor& v) {
    NabnabStepDraw2::Fields(v);
    v.Field("_lastStep", _lastStep);
}

void NabnabStepDraw3::OnEnable() {
    NabnabStepDraw2::OnEnable();
    SecondChance::CheckLink(*this, _lastStep.Get());
    // The handler below has the same name and hides the event, hence the base-class qualifier.
    GrellTransformStepController::OnStepFinish.Add(this, &NabnabStepDraw3::OnStepFinish);
}

void NabnabStepDraw3::OnDisable() {
    NabnabStepDraw2::OnDisable();
    GrellTransformStepController::OnStepFinish.Remove(this, &NabnabStepDraw3::OnStepFinish);
}

void NabnabStepDraw3::OnStepFinish(int stepIndex, bool /*isShowSuccessFx*/) {
    SecondChance::CopyResult(*this, _lastStep.Get(), stepIndex);
}

void NabnabStepDraw3::Begin() {
    NabnabStepDraw2::Begin();
    // Runs after the inherited Begin so that it copies the value Begin left.
    if (GrellTransformStepController* last = _lastStep.Get()) last->IsSuccess = IsSuccess;
}
