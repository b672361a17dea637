#include "game/levels/UFO/Step4Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/FrameWaitHelpers.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Step4Controller)

void Step4Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_line", _line);
    v.Field("_solderingIron", _solderingIron);
}

void Step4Controller::OnEnable() {
    StepController::OnEnable();
    if (_line) _line->OnScratchComplete.Add(this, &Step4Controller::OnLineScratchComplete);
}

void Step4Controller::OnDisable() {
    StepController::OnDisable();
    if (_line) _line->OnScratchComplete.Remove(this, &Step4Controller::OnLineScratchComplete);
}

void Step4Controller::Play() {
    if (_solderingIron) _solderingIron->Appear();
}

void Step4Controller::OnLineScratchComplete() {
    if (_solderingIron) _solderingIron->Disappear();
    engine::StartTask(this, CompleteLater());
}

engine::Task Step4Controller::CompleteLater() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform::UFO
