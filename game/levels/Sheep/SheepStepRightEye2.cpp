/*
 * Ties the shared magnifying-glass step to the result of an earlier one. While enabled it hears
 * step-finish events and hands their index to SecondChance to copy the linked result; when played,
 * it marks the linked step before the base begins. Dragging and growth stay in the base.
 */
#include "game/levels/Sheep/SheepStepRightEye2.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/SecondChance.h"

ENGINE_REGISTER_COMPONENT(SheepStepRightEye2)

void SheepStepRightEye2::Fields(engine::FieldVisitor& v) {
    v.Field("_lastStep", _lastStep);
    SheepMagnifyingGlassStep::Fields(v);
}

void SheepStepRightEye2::OnEnable() {
    // The base call must stay, as it connects the glass's drag events.
    SheepMagnifyingGlassStep::OnEnable();
    SecondChance::CheckLink(*this, _lastStep.Get());
    OnStepFinish.Add(this, &SheepStepRightEye2::OnPreviousStepFinish);
}

void SheepStepRightEye2::OnDisable() {
    SheepMagnifyingGlassStep::OnDisable();
    OnStepFinish.Remove(this, &SheepStepRightEye2::OnPreviousStepFinish);
}

void SheepStepRightEye2::OnPreviousStepFinish(int stepIndex, bool /*isShowSuccessFx*/) {
    SecondChance::CopyResult(*this, _lastStep.Get(), stepIndex);
}

void SheepStepRightEye2::Begin() {
    SecondChance::MarkLinked(_lastStep.Get());
    SheepMagnifyingGlassStep::Begin();
}
