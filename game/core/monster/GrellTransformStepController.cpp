/*
 * Holds the shared life cycle of a monster step and reports it through two static events. Begin
 * marks the step successful, and both SetFail and Skip turn the success overlay off before they
 * reach Finish, which raises the event with that flag.
 */
#include "game/core/monster/GrellTransformStepController.h"

#include <algorithm>

#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(GrellTransformStepController)

engine::Event<int, bool> GrellTransformStepController::OnStepFinish;
engine::Event<float> GrellTransformStepController::OnUpdateStepProgress;
// The events belong to the class and can outlive a level, so the registered callback empties both.
static engine::StaticResetRegistrar resetGrellTransformStepControllerEvents([] {
    GrellTransformStepController::OnStepFinish.Clear();
    GrellTransformStepController::OnUpdateStepProgress.Clear();
});

void GrellTransformStepController::Fields(engine::FieldVisitor& v) {
    v.Field("StepType", StepType);
    v.Field("StepIndex", StepIndex);
    v.Field("ToolSlot", ToolSlot);
    v.Field("IsFinalStep", IsFinalStep);
    v.Field("IsHaveProgress", IsHaveProgress);
    v.Field("IsPlaySuccessFx", IsPlaySuccessFx, true);
    v.Field("IsSuccess", IsSuccess);  // shown for debugging; the level data leaves it false
}

void GrellTransformStepController::SetProgress(float value) {
    // A write of 130 is stored and raised as 100, while -5 passes unchanged.
    _progress = std::min(value, 100.0f);
    OnUpdateStepProgress.Raise(_progress);
}

void GrellTransformStepController::Init(engine::SkeletonView* monsterSpine) {
    _monsterSpine = monsterSpine;
}

void GrellTransformStepController::Begin() {
    IsSuccess = true;
}

void GrellTransformStepController::SetFail() {
    IsPlaySuccessFx = false;
    IsSuccess = false;
    Finish();
}

void GrellTransformStepController::Skip() {
    // IsSuccess is left alone, so a step settled by a link still counts as passed.
    IsPlaySuccessFx = false;
    Finish();
}

void GrellTransformStepController::Finish() {
    OnStepFinish.Raise(StepIndex, IsPlaySuccessFx);
}

engine::AnimationState* GrellTransformStepController::_animation() const {
    engine::SkeletonView* spine = _monsterSpine.Get();
    return spine ? &spine->AnimationState() : nullptr;
}
