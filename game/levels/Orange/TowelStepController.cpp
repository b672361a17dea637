/*
 * Counts stain completions and ends the towel step when the count reaches the size of its own
 * list. The handlers are added on enable and removed on disable, and the towel itself is told what
 * to do through PlayMoveInAnimation and ClearComplete.
 */
#include "game/levels/Orange/TowelStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::Orange::TowelStep {

ENGINE_REGISTER_COMPONENT(TowelStepController)

void TowelStepController::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_towel", _towel);
    v.Field("_bloods", _bloods);
}

void TowelStepController::OnEnable() {
    StepController::OnEnable();
    for (auto& blood : _bloods)
        if (blood) blood->ClearCompleted.Add(this, &TowelStepController::OnBloodClear);
}

void TowelStepController::OnDisable() {
    StepController::OnDisable();
    for (auto& blood : _bloods)
        if (blood) blood->ClearCompleted.Remove(this, &TowelStepController::OnBloodClear);
}

void TowelStepController::Play() {
    if (!_towel) return;
    _towel->GetNode().SetActive(true);
    _towel->PlayMoveInAnimation();
}

void TowelStepController::OnBloodClear() {
    ++_bloodClear;
    // Equality starts the ending once: with two stains the second report matches, and a further
    // one would make 3 and pass by.
    if (_bloodClear == static_cast<int>(_bloods.size())) engine::StartTask(this, CompleteLater());
}

engine::Task TowelStepController::CompleteLater() {
    // The towel starts leaving before the wait, so its 0.5 s slide fits inside the 1 s delay.
    if (_towel) _towel->ClearComplete();
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform::Orange::TowelStep
