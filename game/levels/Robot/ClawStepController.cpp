/*
 * Plays a timed claw scene in two tasks split by a button press: ShowCraw runs the intro and arms
 * the button, OnClickedClaw accepts the press, and PerformAnimation runs the scene to
 * CompleteStep. Both tasks keep time with waits rather than animation events, so the constants
 * must match the clips' timing.
 */
#include "game/levels/Robot/ClawStepController.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Robot::ClawStep {

ENGINE_REGISTER_COMPONENT(ClawStepController)

void ClawStepController::DeclarePlays(SkeletonPlays& plays) const {
    ClawButtonStep::DeclarePlays(plays);
    plays.Animations({"crane1", "idle", "crane2", "idle2"});
}

void ClawStepController::Fields(engine::FieldVisitor& v) {
    ClawButtonStep::Fields(v);
    v.Field("_attachHeadSound", _attachHeadSound);
    v.Field("_clawSound", _clawSound);
    v.Field("_goClawFront", _goClawFront);
    v.Field("_goClawOn", _goClawOn);
    v.Field("_goHeadFront", _goHeadFront);
    v.Field("_goLineHeadList", _goLineHeadList);
}

void ClawStepController::StartStep() {
    ClawButtonStep::StartStep();
}

void ClawStepController::Play() {
    if (_goClawFront) _goClawFront->SetActive(true);
    engine::StartTask(this, ShowCraw());
}

engine::Task ClawStepController::ShowCraw() {
    PlaySound(_clawSound);
    SetCharacter("crane1", false);
    QueueCharacter("idle", true);
    co_await Wait(kIntroWait);
    // The hand and the button come only after the wait, so a tap during the intro fails the armed
    // check in OnClickedClaw.
    if (_goHandTutorial) _goHandTutorial->SetActive(true);
    StopSound(_clawSound);
    ArmClawButton();
}

void ClawStepController::OnClickedClaw() {
    // Checked first, so a refused tap neither clicks nor shows _goClawOn.
    if (!IsClawArmed()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::Click);
    if (_goClawOn) _goClawOn->SetActive(true);
    ClawButtonStep::OnClickedClaw();
}

void ClawStepController::PerformClaw() {
    engine::StartTask(this, PerformAnimation());
}

engine::Task ClawStepController::PerformAnimation() {
    if (engine::TrackEntry crane = SetCharacter("crane2", false)) crane->SetMixDuration(0);
    QueueCharacter("idle2", true);
    if (_goHeadFront) _goHeadFront->SetActive(true);
    // Each wait counts from the one before: 1.714 + 0.1 + 1.15 puts the attachment at 2.964 s, so
    // changing one constant shifts all that follows.
    co_await Wait(kToVibration);
    Vibrate(kClickVibration);
    co_await Wait(kToClaw);
    PlaySound(_clawSound);
    co_await Wait(kToAttach);
    // One sound player: stop the claw first, so its stop does not cut the attach sound.
    StopSound(_clawSound);
    PlaySound(_attachHeadSound);
    for (const auto& go : _goLineHeadList)
        if (go) go->SetActive(false);
    co_await Wait(kAfterAttach);
    PlaySound(_clawSound);
    co_await Wait(kToComplete);
    if (_goHeadFront) _goHeadFront->SetActive(false);
    CompleteStep();
}

}  // namespace MorviTransform::Robot::ClawStep
