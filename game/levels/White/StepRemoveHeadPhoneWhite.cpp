/*
 * Drives a one-button claw scene with two timed tasks: Play starts the first, which reveals the
 * button, and the click starts the second, which completes the step. Both move on by fixed delays
 * rather than by animation events.
 */
#include "game/levels/White/StepRemoveHeadPhoneWhite.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(StepRemoveHeadPhoneWhite)

using Spine = SpineHelper::SpineHelper;

void StepRemoveHeadPhoneWhite::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_charSpine", _charSpine);
    v.Field("_soundController", _soundController);
    v.Field("_startClawButton", _startClawButton);
    v.Method("OnStartClawButtonClicked", &StepRemoveHeadPhoneWhite::OnStartClawButtonClicked);
}

void StepRemoveHeadPhoneWhite::Start() {
    if (_startClawButton)
        _startClawButton->onClick.AddListener(this, &StepRemoveHeadPhoneWhite::OnStartClawButtonClicked);
}

// Removes the listener added in Start, so clicks no longer reach the step once it is disabled.
void StepRemoveHeadPhoneWhite::OnDisable() {
    if (_startClawButton)
        _startClawButton->onClick.RemoveListener(this, &StepRemoveHeadPhoneWhite::OnStartClawButtonClicked);
    StepController::OnDisable();
}

void StepRemoveHeadPhoneWhite::Play() {
    engine::StartTask(this, PlayRoutine());
}

engine::Task StepRemoveHeadPhoneWhite::PlayRoutine() {
    Spine::SetAnimation(_charSpine.Get(), "crane1", false);
    // The delay has to cover the length of "crane1": "idle2" replaces whatever is playing after
    // 1.6 s, so a longer clip would be cut off.
    co_await FrameWaitHelpers::Wait(this, kButtonDelay);
    Spine::SetAnimation(_charSpine.Get(), "idle2", true);
    if (_startClawButton) _startClawButton->GetNode().SetActive(true);
}

void StepRemoveHeadPhoneWhite::OnStartClawButtonClicked() {
    // One claw per play: the button hides at its click.
    if (_isClicked) return;
    // Set before the button hides and the task starts, so a second click cannot run ClawRoutine
    // twice and complete the step twice.
    _isClicked = true;
    if (_startClawButton) _startClawButton->GetNode().SetActive(false);
    engine::StartTask(this, ClawRoutine());
}

engine::Task StepRemoveHeadPhoneWhite::ClawRoutine() {
    Spine::SetAnimation(_charSpine.Get(), "crane2", false);
    if (_soundController) _soundController->Play("Claw_Move", false);
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    Spine::SetAnimation(_charSpine.Get(), "idle3", true);
    if (_soundController) _soundController->Play("Claw_Move", false);
    // Comes last, after the idle loop and second sound have started, so listeners to the
    // completion find the character already idling.
    CompleteStep();
}
