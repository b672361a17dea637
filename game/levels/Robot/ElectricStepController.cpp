#include "game/levels/Robot/ElectricStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Robot::ElectricStep {

ENGINE_REGISTER_COMPONENT(ElectricStepController)

void ElectricStepController::DeclarePlays(SkeletonPlays& plays) const {
    PlugInStep::DeclarePlays(plays);
    plays.Animations({"power_adapter", "idle10"});
}

void ElectricStepController::Fields(engine::FieldVisitor& v) {
    PlugInStep::Fields(v);
    v.Field("_plug", _plug);
}

void ElectricStepController::StartStep() {
    PlugInStep::StartStep();
    SubcribePlugEvent();
}

void ElectricStepController::Play() {
    EnterPlugSource(MoveDirection::Right);
}

void ElectricStepController::OnPlugIn() {
    if (_plug)
        if (engine::Node* head = _plug->GOHead()) head->SetActive(false);
}

void ElectricStepController::PerformEnergyProgress() {
    Charge("power_adapter", "idle10", [this] { CompleteStep(); });
}

void ElectricStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    UnplugAndLeave();
    PlugInStep::CompleteStep();
}

}  // namespace MorviTransform::Robot::ElectricStep
