/*
 * Makes the character react to each connected wire with a one-shot animation, whose completion
 * callback starts the idle loop. The callback tests its reference first, since the step may be
 * gone when the animation ends.
 */
#include "game/levels/Doll2/PliersStepController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Doll2::PliersStep {

ENGINE_REGISTER_COMPONENT(PliersStepController)

void PliersStepController::DeclarePlays(SkeletonPlays& plays) const {
    WireCarryStep::DeclarePlays(plays);
    plays.Animations({"electric", "idle2"});
}

void PliersStepController::OnWireConnectedReaction() {
    engine::TrackEntry electric = SetCharacter("electric", false);
    engine::Ref<PliersStepController> self(this);
    SpineHelper::SpineHelper::OnComplete(
        electric,
        [self] {
            if (self) self->SetCharacter("idle2", true);
        },
        this);
}

}  // namespace MorviTransform::Doll2::PliersStep
