/*
 * Runs the sponge step: Play brings in the sponge and listens for its completion event, whose
 * handler hides the dirt, sets the idle loop and completes the step in one call. No animation is
 * waited for.
 */
#include "game/levels/Sun/Step3Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(Step3Controller)

using SpineHelper::SpineHelper;

void Step3Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_dirt", _dirt);
    v.Field("_sponge", _sponge);
}

void Step3Controller::Play() {
    if (!_sponge) return;
    _sponge->Appear();
    _sponge->Completed.Add(this, &Step3Controller::OnCompleted);
}

void Step3Controller::OnCompleted() {
    // Leaves the event first, so the step cannot complete twice.
    if (_sponge) _sponge->Completed.Remove(this, &Step3Controller::OnCompleted);
    if (_dirt) _dirt->SetActive(false);
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "Step_4_idle_no_mud", true);
    CompleteStep();
}

void Step3Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"Step_4_idle_no_mud"});
}

}  // namespace MorviTransform::Sun
