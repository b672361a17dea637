/*
 * Forwards the crowbar's result to the step flow: Play makes the tool appear, and its Completed
 * event, heard while this component is enabled, ends the step.
 */
#include "game/levels/UFO/Step1Controller.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Step1Controller)

void Step1Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_crowbar", _crowbar);
}

void Step1Controller::OnEnable() {
    StepController::OnEnable();
    if (_crowbar) _crowbar->Completed.Add(this, &Step1Controller::OnCrowbarCompleted);
}

void Step1Controller::OnDisable() {
    StepController::OnDisable();
    // Matches the Add in OnEnable, so enabling again does not leave the handler registered twice.
    if (_crowbar) _crowbar->Completed.Remove(this, &Step1Controller::OnCrowbarCompleted);
}

void Step1Controller::Play() {
    if (_crowbar) _crowbar->Appear();
}

void Step1Controller::OnCrowbarCompleted() {
    CompleteStep();
}

}  // namespace MorviTransform::UFO
