/*
 * Plays a crane sequence in two parts with the player's tap between them. Play starts PlayCrane,
 * which ends by showing the button; the button's click starts PlayGrab, which ends in
 * CompleteStep. Neither part waits for an animation to finish: fixed delays set the pace, so the
 * constants have to suit the length of the animations.
 */
#include "game/levels/Orange/ClawStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"

namespace MorviTransform::Orange {

ENGINE_REGISTER_COMPONENT(ClawStepController)

using SpineHelper::SpineHelper;

void ClawStepController::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_startClawButton", _startClawButton);
    v.Field("_soundController", _soundController);
    v.Method("OnStartClawButtonClick", &ClawStepController::OnStartClawButtonClick);
}

void ClawStepController::OnEnable() {
    StepController::OnEnable();
    if (_startClawButton)
        _startClawButton->onClick.AddListener(this, &ClawStepController::OnStartClawButtonClick);
}

void ClawStepController::OnDisable() {
    StepController::OnDisable();
    // Removes the listener added in OnEnable, so enabling again does not make one tap run the
    // handler twice.
    if (_startClawButton)
        _startClawButton->onClick.RemoveListener(this, &ClawStepController::OnStartClawButtonClick);
}

void ClawStepController::ZoomInCharacter() {
    if (!_characterContainer) return;
    // Ends tweens already running on the container, which could otherwise keep changing the scale
    // against the new one.
    engine::Tween::Kill(_characterContainer.Get());
    engine::Tween::Scale(_characterContainer, kZoomScale, kZoomDuration);
}

void ClawStepController::Play() {
    engine::StartTask(this, PlayCrane());
}

engine::Task ClawStepController::PlayCrane() {
    if (_soundController) _soundController->Play("Claw");
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane1", false);
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "idle2", true);
    // Counted from the start of "crane1", not from its end, so the button's appearance does not
    // depend on the animation's length.
    co_await FrameWaitHelpers::Wait(this, kButtonDelay);
    if (_startClawButton) _startClawButton->GetNode().SetActive(true);
}

void ClawStepController::OnStartClawButtonClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
    // Hidden before the grab starts, so a second tap cannot start another PlayGrab and complete
    // the step twice.
    if (_startClawButton) _startClawButton->GetNode().SetActive(false);
    engine::StartTask(this, PlayGrab());
}

engine::Task ClawStepController::PlayGrab() {
    if (_soundController) _soundController->Play("Claw");
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane2", false);
    // Not looped: "breath" only fills the time after "crane2" until "idle3" replaces it.
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "breath", false);
    if (VibrationManager* vm = VibrationManager::Instance()) vm->VibrateDelay(100, 1, GameManager::GAMEPLAY);
    co_await FrameWaitHelpers::Wait(this, kCraneDuration);
    // Set rather than queued, so the loop starts exactly when the wait ends, even if "breath" is
    // still playing.
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle3", true);
    CompleteStep();
}

void ClawStepController::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    // Lists the animations named in PlayCrane and PlayGrab; keep the two in step.
    plays.Animations({"crane1", "idle2", "crane2", "breath", "idle3"});
}

}  // namespace MorviTransform::Orange
