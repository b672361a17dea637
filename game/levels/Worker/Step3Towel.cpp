/*
 * Completes the step when the bound wipe callback arrives, and declares the two animations that
 * TowelCustom loops on the character during the wipe.
 */
#include "game/levels/Worker/Step3Towel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Step3Towel)

void Step3Towel::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Method("OnDoneStep3", &Step3Towel::OnDoneStep3);
}

void Step3Towel::DeclarePlays(SkeletonPlays& plays) const {
    MorviStepCustom::DeclarePlays(plays);
    plays.Animations({"blood", "idle8"});
}

void Step3Towel::OnDoneStep3() {
    CompleteStep();
}
