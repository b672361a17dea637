#include "game/levels/Doll2/ElectricStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Doll2::ElectricStep {

ENGINE_REGISTER_COMPONENT(ElectricStepController)

void ElectricStepController::Fields(engine::FieldVisitor& v) {
    PlugInStep::Fields(v);
    v.Field("_plug", _plug);
}

void ElectricStepController::DeclarePlays(SkeletonPlays& plays) const {
    PlugInStep::DeclarePlays(plays);
    plays.Animations({"power_adapter", "idle3"});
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
    Charge("power_adapter", "idle3", [this] { CompleteStep(); });
}

void ElectricStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    UnplugAndLeave();
    PlugInStep::CompleteStep();
}

}  // namespace MorviTransform::Doll2::ElectricStep
