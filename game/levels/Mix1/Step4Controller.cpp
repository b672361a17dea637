/*
 * Leaves the interaction to the bowl and waits for its Completed event, which switches the
 * character to its next idle and ends the step.
 */
#include "game/levels/Mix1/Step4Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(Step4Controller)

using SpineHelper::SpineHelper;

void Step4Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_bowl", _bowl);
}

void Step4Controller::Play() {
    if (!_bowl) return;
    _bowl->Appear();
    _bowl->Completed.Add(this, &Step4Controller::OnBowlCompleted);
}

void Step4Controller::OnBowlCompleted() {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle7", true);
    // With no blend from the previous animation, the new look is there in full at once, which
    // matters as the step ends in the same call.
    if (entry) entry->SetMixDuration(0);
    CompleteStep();
}

void Step4Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"idle7"});
}

}  // namespace MorviTransform::Mix1
