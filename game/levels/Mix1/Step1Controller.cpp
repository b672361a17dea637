/*
 * Drives the cannon step as a chain of callbacks. Play starts the first animation, whose
 * completion calls the torch in; the torch's event then leads to OnTargetReached, which plays the
 * shot and ends the step from its own completion callback. No timers are kept here: the skeleton's
 * events and completions set the pace.
 */
#include "game/levels/Mix1/Step1Controller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(Step1Controller)

using SpineHelper::SpineHelper;

void Step1Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_torch", _torch);
}

void Step1Controller::ZoomInCharacter() {
    ZoomInToY(kZoomInScale, kCannonRise);
}

void Step1Controller::Play() {
    // Subscribed before the torch is called in, so its arrival at the fuse finds a listener.
    if (_torch) _torch->TargetReached.Add(this, &Step1Controller::OnTargetReached);
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "cannon1", false);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle_cannon", true);
            if (_torch) _torch->Appear();
        },
        this);
}

void Step1Controller::OnTargetReached() {
    if (_soundController) _soundController->Play("BurningWire");
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "cannon2", false);
    // One handler serves both events and tells them apart by name; other names are ignored. Tying
    // the lift, sounds and vibration to the animation keeps them in time with the picture if its
    // timing is edited.
    SpineHelper::OnEvent(
        entry,
        [this](const std::string& name) {
            if (name == "sound") {
                if (_skeletonGraphic)
                    engine::Tween::AnchorPosY(_skeletonGraphic->Transform(), kShotRise, kShotRiseDuration);
                if (_soundController) _soundController->Play("Shoot");
            } else if (name == "sound1") {
                if (_soundController) _soundController->Play("Explode");
                if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
            }
        },
        this);
    SpineHelper::OnComplete(
        entry,
        [this] {
            // The idle loop is set first, so the character is already moving on when CompleteStep
            // hands over.
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle2", true);
            CompleteStep();
        },
        this);
}

void Step1Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"cannon1", "idle_cannon", "cannon2", "idle2"});
}

}  // namespace MorviTransform::Mix1
