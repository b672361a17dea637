/*
 * Two timed coroutines form the step: Play runs the intro and arms the button, and the base's
 * PerformClaw hook runs the pull and completes the step. Timing comes from fixed waits, not from
 * animation callbacks, so the constants have to fit the lengths of the animations.
 */
#include "game/levels/Yellow/ClawStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Yellow::ClawStep {

ENGINE_REGISTER_COMPONENT(ClawStepController)

void ClawStepController::DeclarePlays(SkeletonPlays& plays) const {
    ClawButtonStep::DeclarePlays(plays);
    plays.Animations({"crane1", "idle2", "crane2", "idle3"});
}

void ClawStepController::Fields(engine::FieldVisitor& v) {
    ClawButtonStep::Fields(v);
    v.Field("_morviSound", _morviSound);
}

void ClawStepController::Play() {
    engine::StartTask(this, ShowCraw());
}

engine::Task ClawStepController::ShowCraw() {
    PlaySound(_morviSound);
    SetCharacter("crane1", false);
    QueueCharacter("idle2", true);
    co_await Wait(kIntroWait);
    // Arming comes after the wait, so a tap cannot cut the intro short.
    ArmClawButton();
}

void ClawStepController::PerformClaw() {
    engine::StartTask(this, PerformAnimation());
}

engine::Task ClawStepController::PerformAnimation() {
    PlaySound(_morviSound);
    SetCharacter("crane2", false);
    co_await Wait(kSoundOff);
    StopSound(_morviSound);
    // Each wait counts from the previous one: 0.6 + 0.6 puts the second pull at 1.2 s, and 1.2
    // more puts the idle at 2.4 s. Changing one shifts everything after it.
    co_await Wait(kSecondPull);
    Vibrate(kClickVibration);
    PlaySound(_morviSound);
    co_await Wait(kToIdle);
    SetCharacter("idle3", true);
    CompleteStep();
}

void ClawStepController::ZoomInCharacter() {
    if (!_characterContainer) return;
    engine::Tween::Kill(_characterContainer.Get());
    engine::Tween::Scale(_characterContainer, kZoomScale, kZoomTime);
}

}  // namespace MorviTransform::Yellow::ClawStep
