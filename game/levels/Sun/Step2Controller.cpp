/*
 * Runs the torch step: Play brings in the torch and listens for its success, and that one event
 * starts the effects and the animation whose end completes the step. It also takes back the zoom
 * on the character container, tweening to an absolute scale of 1, so the scale it starts from does
 * not matter.
 */
#include "game/levels/Sun/Step2Controller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(Step2Controller)

using SpineHelper::SpineHelper;

void Step2Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_dirt", _dirt);
    v.Field("_torch", _torch);
    v.Field("_soundController", _soundController);
}

void Step2Controller::ZoomOutCharacter() {
    if (!_characterContainer) return;
    engine::Tween::Kill(_characterContainer.Get());
    engine::Tween::Scale(_characterContainer, 1.0f, kZoomDuration);
}

void Step2Controller::Play() {
    if (!_torch) return;
    _torch->Appear();
    _torch->BurnSuccess.Add(this, &Step2Controller::OnBurnSuccess);
}

void Step2Controller::OnBurnSuccess() {
    // One success is all the step needs; leaving the event first keeps this from running twice.
    if (_torch) _torch->BurnSuccess.Remove(this, &Step2Controller::OnBurnSuccess);
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(200);
    if (_soundController) _soundController->Play("FireUp");
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "Step_4", false);
    SpineHelper::OnComplete(
        entry,
        [this] {
            // Held back to the end of "Step_4", so the dirt and the idle loop start together.
            if (_dirt) _dirt->SetActive(true);
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "Step_4_idle_no_mud", true);
            CompleteStep();
        },
        this);
}

void Step2Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"Step_4", "Step_4_idle_no_mud"});
}

}  // namespace MorviTransform::Sun
