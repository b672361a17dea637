/*
 * Adds the fields and the closing idle loop to a flow that lives in ScratchToolStep, which reaches
 * the blood card and the towel through the overrides in the header.
 */
#include "game/levels/UFO/Step2Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Step2Controller)

void Step2Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_blood", _blood);
    v.Field("_towel", _towel);
}

void Step2Controller::OnCardComplete() {
    SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle4", true);
}

void Step2Controller::DeclarePlays(SkeletonPlays& plays) const {
    ScratchToolStep::DeclarePlays(plays);
    plays.Animations({"idle4"});
}

}  // namespace MorviTransform::UFO
