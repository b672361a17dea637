/*
 * Runs the shower step, where two objects share the work: the shower waters the bubble, and the
 * bubble, not the shower, reports the end.
 */
#include "game/levels/Sun/Step4Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(Step4Controller)

using SpineHelper::SpineHelper;

void Step4Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_shower", _shower);
    v.Field("_bubble", _bubble);
}

void Step4Controller::Play() {
    // Listening starts before the shower appears, so the end cannot be missed.
    if (_bubble) _bubble->Clean.Add(this, &Step4Controller::OnClean);
    if (_shower) _shower->Appear();
}

void Step4Controller::OnClean() {
    if (_bubble) _bubble->Clean.Remove(this, &Step4Controller::OnClean);
    if (_shower) _shower->Disappear();
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "Step_4_idle_no_mud", true);
    // No crossfade: the idle pose takes over at once.
    if (entry) entry->SetMixDuration(0);
    CompleteStep();
}

void Step4Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"Step_4_idle_no_mud"});
}

}  // namespace MorviTransform::Sun
