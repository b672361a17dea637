#include "game/levels/Robot/PliersStepController.h"

#include <fmt/format.h>

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Robot::PliersStep {

ENGINE_REGISTER_COMPONENT(PliersStepController)

void PliersStepController::DeclarePlays(SkeletonPlays& plays) const {
    WireCarryStep::DeclarePlays(plays);
    plays.Animations({"brain", "emo_alkaline_7"});
}

void PliersStepController::Fields(engine::FieldVisitor& v) {
    WireCarryStep::Fields(v);
    v.Field("_pliers", _pliers);
    v.Field("_goElectricList", _goElectricList);
    v.Field("_emoAnimationName", _emoAnimationName);
    v.Field("_currentEmoIndex", _currentEmoIndex, 1);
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
    PerformEmoAnimationCharacter();
}

void PliersStepController::PerformEmoAnimationCharacter() {
    SetCharacter(fmt::format("{0}{1}", _emoAnimationName, _currentEmoIndex), false);
    QueueCharacter("brain", false);
    ++_currentEmoIndex;
}

void PliersStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    for (const auto& go : _goElectricList)
        if (go) go->SetActive(false);
    SetCharacter("emo_alkaline_7", true);
    if (_pliers) {
        _pliers->SetActiveDrag(false);
        _pliers->RemoveAllEvent();
        LeaveTool(_pliers.Get(), MoveDirection::Left, kLeaveOffset, [tool = engine::Ref<Pliers>(_pliers)] {
            if (tool) tool->GetNode().SetActive(false);
        });
    }
    WireCarryStep::CompleteStep();
}

}  // namespace MorviTransform::Robot::PliersStep
