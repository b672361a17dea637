/*
 * Runs the step as two separate coroutines, each started by an event: the battery's
 * CharMouthCollided starts Eat, and the maze's Solved starts PlayFinale. Eat ends by showing the
 * maze, and then nothing moves on until the maze is solved. CompleteStep is reached only at the
 * end of PlayFinale. Both subscriptions are held between OnEnable and OnDisable. The sound,
 * vibration and music cues are skipped when their object is absent, while the waits still run, so
 * the timing of the step stays the same.
 */
#include "game/levels/Orange/BatteryStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"

namespace MorviTransform::Orange::BatteryStep {

ENGINE_REGISTER_COMPONENT(BatteryStepController)

using SpineHelper::SpineHelper;

void BatteryStepController::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_charCanvasGroup", _charCanvasGroup);
    v.Field("_soundController", _soundController);
    v.Field("_battery", _battery);
    // The one field registered as required here: without a maze Solved never arrives, so
    // PlayFinale and CompleteStep would not run.
    v.RequiredField("_maze", _maze);
}

void BatteryStepController::OnEnable() {
    StepController::OnEnable();
    if (_battery) _battery->CharMouthCollided.Add(this, &BatteryStepController::OnCharMouthCollided);
    if (_maze) _maze->Solved.Add(this, &BatteryStepController::OnMazeSolved);
}

void BatteryStepController::OnDisable() {
    StepController::OnDisable();
    // Mirrors OnEnable with the same handlers, so disabling and enabling again does not leave two
    // subscriptions that would start Eat twice for one collision.
    if (_battery) _battery->CharMouthCollided.Remove(this, &BatteryStepController::OnCharMouthCollided);
    if (_maze) _maze->Solved.Remove(this, &BatteryStepController::OnMazeSolved);
}

void BatteryStepController::Play() {
    if (_battery) _battery->Activate();
}

void BatteryStepController::OnCharMouthCollided() {
    engine::StartTask(this, Eat());
}

void BatteryStepController::OnMazeSolved() {
    engine::StartTask(this, PlayFinale());
}

engine::Task BatteryStepController::Eat() {
    if (_soundController) _soundController->Stop();
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "pin2", false);
    // Queued behind "pin2", so the idle loop takes over when the one-shot ends, whatever its
    // length.
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "idle11", true);
    co_await FrameWaitHelpers::Wait(this, kMouthOpenWait);
    if (_soundController) _soundController->Play("Eat", true);
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
    co_await FrameWaitHelpers::Wait(this, kEatDuration);
    // "Eat" was started as a loop and would not end by itself, so it is stopped before the swallow
    // sound.
    if (_soundController) {
        _soundController->Stop();
        _soundController->Play("EatBattery");
    }
    if (VibrationManager* vm = VibrationManager::Instance())
        vm->VibrateDelay(100, 0.7f, GameManager::GAMEPLAY);
    // The vibration above falls inside this wait: it comes 0.2 + 1.3 + 0.7 = 2.2 s after the
    // contact, and the maze shows at 0.2 + 1.3 + 2.0 = 3.5 s.
    co_await FrameWaitHelpers::Wait(this, kSwallowWait);
    if (_charCanvasGroup) engine::Tween::Fade(_charCanvasGroup.Get(), 0, kFadeDuration);
    // The fade is not awaited, so the maze appears while the character is still fading out.
    if (_maze) _maze->Show();
}

engine::Task BatteryStepController::PlayFinale() {
    if (_charCanvasGroup) engine::Tween::Fade(_charCanvasGroup.Get(), 1, kFadeDuration);
    // Covers the 0.3 s fade and leaves about 0.7 s with the character fully visible before the
    // crane starts.
    co_await FrameWaitHelpers::Wait(this, kAfterFadeInWait);
    if (_soundController) _soundController->Play("Claw");
    if (VibrationManager* vm = VibrationManager::Instance()) vm->VibrateDelay(100, 2, GameManager::GAMEPLAY);
    engine::TrackEntry crane = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane3", false);
    // A mix of 0 cuts straight to the new animation instead of blending from the idle pose;
    // "final" below is handled the same way.
    if (crane) crane->SetMixDuration(0);
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "idle12", true);
    co_await FrameWaitHelpers::Wait(this, kCraneWait);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play("Finish", true);
    engine::TrackEntry final = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "final", true);
    if (final) final->SetMixDuration(0);
    // "final" loops and has no end to wait for, so this constant alone decides when the step ends:
    // 1 + 3 + 4.3 = 8.3 s after the maze is solved.
    co_await FrameWaitHelpers::Wait(this, kFinaleDuration);
    CompleteStep();
}

void BatteryStepController::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    // These names repeat the strings used in Eat and PlayFinale, so a change there has to be made
    // here too.
    plays.Animations({"pin2", "idle11", "crane3", "idle12", "final"});
}

}  // namespace MorviTransform::Orange::BatteryStep
