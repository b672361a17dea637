/*
 * Joins two signals into one step. The "cake" animation reveals the cream and, once complete,
 * calls the towel in; from then on the cream card decides when the step is over, through
 * OnCreamComplete.
 */
#include "game/levels/Mix1/Step3Controller.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(Step3Controller)

using SpineHelper::SpineHelper;

void Step3Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_cakeCream", _cakeCream);
    v.Field("_towel", _towel);
}

void Step3Controller::Play() {
    if (_cakeCream) _cakeCream->OnScratchComplete.Add(this, &Step3Controller::OnCreamComplete);
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "cake", false);
    // A mix duration of 0 cuts to "cake" without blending from the previous animation.
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnSoundEvent(
        entry,
        [this] {
            if (_soundController) _soundController->Play("Cake");
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
            if (_cakeCream) _cakeCream->GetNode().SetActive(true);
        },
        this);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle6", true);
            // The towel waits for the completion because picking it up switches on the card's
            // input, and wiping is not to start while "cake" is still playing.
            if (_towel) _towel->Appear();
        },
        this);
}

void Step3Controller::OnCreamComplete() {
    // Completion comes from the card, not from a drop, so the towel may still be in the player's
    // hand and is sent away here.
    if (_towel) _towel->Disappear();
    CompleteStep();
}

void Step3Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"cake", "idle6"});
}

}  // namespace MorviTransform::Mix1
