/*
 * Runs a step that waits for one tap on a button. Play starts ShowCraw, which reveals the button
 * after the first animation's delay; the tap hides it and starts PerformAnimation. From there two
 * paths run side by side: timed sounds with a vibration, and the animation chain whose end starts
 * CompleteAfterIdle, which completes the step.
 */
#include "game/levels/Hat/StepRemoveHeadPhone.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::Hat {

ENGINE_REGISTER_COMPONENT(StepRemoveHeadPhone)

using Spine = SpineHelper::SpineHelper;

void StepRemoveHeadPhone::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_charSpine", _charSpine);
    v.Field("_soundController", _soundController);
    v.Field("_startClawButton", _startClawButton);
}

void StepRemoveHeadPhone::Start() {
    // Without a button the flag stays false, so OnDisable has nothing to remove.
    if (_listening || !_startClawButton) return;
    _listening = true;
    _startClawButton->onClick.AddListener(this, &StepRemoveHeadPhone::OnStartClawButtonClicked);
}

void StepRemoveHeadPhone::OnDisable() {
    if (_listening && _startClawButton)
        _startClawButton->onClick.RemoveListener(this, &StepRemoveHeadPhone::OnStartClawButtonClicked);
    _listening = false;
    StepController::OnDisable();
}

void StepRemoveHeadPhone::ZoomInCharacter() {
    if (!_characterContainer) return;
    // Ends tweens already running on the container, so they cannot pull against the new zoom.
    engine::Tween::Kill(_characterContainer.Get());
    engine::Tween::Scale(_characterContainer, kZoomScale, kZoomDuration);
}

void StepRemoveHeadPhone::PlaySound(const char* key) {
    if (_soundController) _soundController->Play(key, false);
}

void StepRemoveHeadPhone::Play() {
    engine::StartTask(this, ShowCraw());
}

engine::Task StepRemoveHeadPhone::ShowCraw() {
    PlaySound("Claw_Move");
    Spine::SetAnimation(_charSpine.Get(), "crane1", false);
    co_await FrameWaitHelpers::Wait(this, kHoverDelay);
    Spine::SetAnimation(_charSpine.Get(), "idle2", true);
    // Shown only now, so the button this step reveals cannot be tapped during the "crane1" delay.
    if (_startClawButton) _startClawButton->GetNode().SetActive(true);
}

void StepRemoveHeadPhone::OnStartClawButtonClicked() {
    if (_tapped) return;  // the button hides itself; a tap queued in the same frame is ignored
    _tapped = true;
    if (_startClawButton) _startClawButton->GetNode().SetActive(false);
    engine::StartTask(this, PerformAnimation());
}

engine::Task StepRemoveHeadPhone::PerformAnimation() {
    PlaySound("ClickClaw");
    // The end of "crane2" drives completion, not the waits below, so changing those moves only the
    // second sound and the vibration.
    Companion::PlayChain(
        _charSpine.Get(), {"crane2"}, "", [this] { engine::StartTask(this, CompleteAfterIdle()); }, this);
    co_await FrameWaitHelpers::Wait(this, 0.1f);
    PlaySound("Claw_Move");
    co_await FrameWaitHelpers::Wait(this, 1.0f);
    // Falls 0.1 + 1.0 = 1.1 s after the tap.
    Companion::Vibrate(100);
}

engine::Task StepRemoveHeadPhone::CompleteAfterIdle() {
    Spine::SetAnimation(_charSpine.Get(), "idle3", true);
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform::Hat
