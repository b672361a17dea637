#include "game/levels/UFO/Step2Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/FrameWaitHelpers.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Step2Controller)

void Step2Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_blood", _blood);
    v.Field("_towel", _towel);
}

void Step2Controller::OnEnable() {
    StepController::OnEnable();
    if (_blood) _blood->OnScratchComplete.Add(this, &Step2Controller::OnBloodScratchComplete);
}

void Step2Controller::OnDisable() {
    StepController::OnDisable();
    if (_blood) _blood->OnScratchComplete.Remove(this, &Step2Controller::OnBloodScratchComplete);
}

void Step2Controller::Play() {
    if (_towel) _towel->Appear();
}

void Step2Controller::OnBloodScratchComplete() {
    SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle4", true);
    if (_towel) _towel->Disappear();
    engine::StartTask(this, CompleteLater());
}

engine::Task Step2Controller::CompleteLater() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform::UFO
