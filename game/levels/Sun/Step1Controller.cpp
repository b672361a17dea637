/*
 * Runs the pickaxe step as a chain of callbacks: Play shows the tool and listens for its hit, the
 * hit starts pulses, sound and animation together, and the end of the animation completes the
 * step. The pulses run on their own timer, so nothing waits for them.
 */
#include "game/levels/Sun/Step1Controller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(Step1Controller)

using SpineHelper::SpineHelper;

void Step1Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_pickaxe", _pickaxe);
    v.Field("_soundController", _soundController);
}

void Step1Controller::ZoomInCharacter() {
    if (!_characterContainer) return;
    // Ends a tween still running on the container, which could otherwise go on writing the scale
    // against the new one.
    engine::Tween::Kill(_characterContainer.Get());
    engine::Tween::Scale(_characterContainer, kZoomScale, kZoomDuration);
}

void Step1Controller::Play() {
    if (!_pickaxe) return;
    _pickaxe->Appear();
    _pickaxe->HitCharBody.Add(this, &Step1Controller::OnHitCharBody);
}

void Step1Controller::OnHitCharBody() {
    // Removed first, so a second hit cannot restart the sequence or complete the step twice.
    if (_pickaxe) _pickaxe->HitCharBody.Remove(this, &Step1Controller::OnHitCharBody);
    // Six loops of 0.3 s take 1.8 s in all.
    engine::Tween::DelayedCall(kPulseInterval,
                               [] {
                                   if (VibrationManager* vm = VibrationManager::Instance())
                                       vm->Vibrate(kPulseMs);
                               })
        .SetLoops(kPulseCount)
        .SetId(GameManager::GAMEPLAY)
        .SetTarget(this);
    if (_soundController) _soundController->Play("Pickaxe");
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "Step_2", false);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "Step_3", true);
            CompleteStep();
        },
        this);
}

void Step1Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"Step_2", "Step_3"});
}

}  // namespace MorviTransform::Sun
