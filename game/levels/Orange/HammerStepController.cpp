/*
 * Starts the hammer on Play and completes the step a fixed delay after AllBonesFixed, which it
 * listens to only between OnEnable and OnDisable.
 */
#include "game/levels/Orange/HammerStepController.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::Orange::HammerStep {

ENGINE_REGISTER_COMPONENT(HammerStepController)

void HammerStepController::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_hammer", _hammer);
}

void HammerStepController::OnEnable() {
    StepController::OnEnable();
    if (_hammer) _hammer->AllBonesFixed.Add(this, &HammerStepController::OnAllBonesFixed);
}

void HammerStepController::OnDisable() {
    StepController::OnDisable();
    if (_hammer) _hammer->AllBonesFixed.Remove(this, &HammerStepController::OnAllBonesFixed);
}

void HammerStepController::Play() {
    if (_hammer) _hammer->Activate();
}

void HammerStepController::OnAllBonesFixed() {
    engine::StartTask(this, CompleteLater());
}

engine::Task HammerStepController::CompleteLater() {
    // Equals Hammer::kMoveOutDuration, and the slide starts right after the event, so the step
    // completes about when the hammer is gone. Changing one duration means checking the other.
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform::Orange::HammerStep
