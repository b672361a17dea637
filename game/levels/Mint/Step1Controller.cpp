/*
 * Carries the step from the extinguisher's arrival to its end through two callbacks: the fire's
 * TurnOff event, then the completion of the character's animation. Nothing is polled, and the
 * extinguisher and the fire do their work without this class.
 */
#include "game/levels/Mint/Step1Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(Step1Controller)

using SpineHelper::SpineHelper;

void Step1Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_fire", _fire);
    v.Field("_extinguisher", _extinguisher);
}

void Step1Controller::OnEnable() {
    StepController::OnEnable();
    // Listening is tied to enabling, not to Play, and OnDisable removes the same pair, so repeated
    // enabling does not stack handlers.
    if (_fire) _fire->TurnOff.Add(this, &Step1Controller::OnFireTurnOff);
}

void Step1Controller::OnDisable() {
    StepController::OnDisable();
    if (_fire) _fire->TurnOff.Remove(this, &Step1Controller::OnFireTurnOff);
}

void Step1Controller::Play() {
    if (_extinguisher) _extinguisher->Appear();
}

void Step1Controller::OnFireTurnOff() {
    if (_extinguisher) _extinguisher->Disappear();
    if (_soundController) _soundController->Play("FireOff");
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "fire_off3", false);
    if (entry) entry->SetMixDuration(0);
    // The step's end hangs on this one entry, so its timing follows the length of "fire_off3". The
    // idle loop is set before CompleteStep so the character is already moving when the step is
    // reported done.
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle", true);
            CompleteStep();
        },
        this);
}

void Step1Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"fire_off3", "idle"});
}

}  // namespace MorviTransform::Mint
