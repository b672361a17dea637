/*
 * Adapts the base step to template wiring: Play only raises an event list, and the start and zoom
 * calls go to the base with an optional extra or a switch around them.
 */
#include "game/core/companion/MorviStep.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/AnimationHelper.h"

ENGINE_REGISTER_COMPONENT(MorviStep)

void MorviStep::DeclarePlays(SkeletonPlays& plays) const {
    MorviTransform::StepController::DeclarePlays(plays);
    plays.Animation(startIdleAnimation.name);
}

void MorviStep::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("startIdleAnimation", startIdleAnimation);
    v.Field("hasZoomTransition", hasZoomTransition, true);
    v.Field("OnToolClick", OnToolClick);
}

void MorviStep::Play() {
    OnToolClick.Invoke();
}

void MorviStep::StartStep() {
    StepController::StartStep();
    // Runs after the base start, so the loop is requested last. An empty name leaves the
    // character's animation as the base start left it.
    if (!startIdleAnimation.empty())
        Parvik::AnimationHelper::SetAnimation(_skeletonGraphic.Get(), startIdleAnimation.name, true, nullptr);
}

void MorviStep::CompleteStep() {
    StepController::CompleteStep();
}

void MorviStep::ZoomInCharacter() {
    // With the flag off the call ends here and the base zoom never runs.
    if (hasZoomTransition) StepController::ZoomInCharacter();
}

void MorviStep::ZoomOutCharacter() {
    if (hasZoomTransition) StepController::ZoomOutCharacter();
}
