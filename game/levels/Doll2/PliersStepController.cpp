#include "game/levels/Doll2/PliersStepController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Doll2::PliersStep {

ENGINE_REGISTER_COMPONENT(PliersStepController)

void PliersStepController::Fields(engine::FieldVisitor& v) {
    WireCarryStep::Fields(v);
    v.Field("_pliers", _pliers);
    v.Field("_goElectricList", _goElectricList);
}

void PliersStepController::DeclarePlays(SkeletonPlays& plays) const {
    WireCarryStep::DeclarePlays(plays);
    plays.Animations({"electric", "idle2"});
}

void PliersStepController::StartStep() {
    WireCarryStep::StartStep();
    SubcribePliersEvent();
}

void PliersStepController::SubcribePliersEvent() {
    SubscribeCarryTool();
}

void PliersStepController::Play() {
    EnterCarryTool();
}

void PliersStepController::OnWireTaken() {
    if (_pliers) _pliers->ClosePliers();
}

void PliersStepController::OnWireConnected() {
    if (_pliers) _pliers->OpenPliers();
    engine::TrackEntry electric = SetCharacter("electric", false);
    engine::Ref<PliersStepController> self(this);
    SpineHelper::SpineHelper::OnComplete(
        electric,
        [self] {
            if (self) self->SetCharacter("idle2", true);
        },
        this);
}

void PliersStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    for (const auto& go : _goElectricList)
        if (go) go->SetActive(false);
    if (_pliers) {
        _pliers->SetActiveDrag(false);
        _pliers->RemoveAllEvent();
        LeaveTool(_pliers.Get(), MoveDirection::Left, kLeaveOffset, [tool = engine::Ref<Pliers>(_pliers)] {
            if (tool) tool->GetNode().SetActive(false);
        });
    }
    WireCarryStep::CompleteStep();
}

}  // namespace MorviTransform::Doll2::PliersStep
