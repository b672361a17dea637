/*
 * Runs a step around one draggable pin. Pickup and drop set and clear _isCollider, and FixedUpdate
 * tests the pin against the mount only while that flag is set. An overlap starts OnDoneStep, whose
 * event hands over to StepMaze; when the maze's own event comes back, PerformCompleteLevel waits
 * and completes the step.
 */
#include "game/levels/Hat/StepPinController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/drag/ItemHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/levels/Hat/StepMaze.h"

ENGINE_REGISTER_COMPONENT(StepPinController)

using Spine = SpineHelper::SpineHelper;

void StepPinController::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("OnDoneStepPin", OnDoneStepPin);
    v.Field("_monsterEyes", _monsterEyes);
    v.Field("_soundController", _soundController);
    v.Field("_characterHat", _characterHat);
    v.Field("_groupItem3", _groupItem3);
    v.Field("_pinItem", _pinItem);
    v.Field("_tutorial", _tutorial);
    v.Field("_rectPin", _rectPin);
    v.Field("_rectMount", _rectMount);
    v.Field("_maze", _maze);
    v.Method("OnDoneLevel", &StepPinController::OnDoneLevel);
}

void StepPinController::StartStep() {
    StepController::StartStep();
    if (_tutorial) _tutorial->Show();
}

void StepPinController::Play() {
    if (_groupItem3) _groupItem3->SetActive(true);
    // The props are shown on each Play, but the listeners are added once, or one pickup would be
    // handled twice.
    if (_listening) return;
    _listening = true;
    if (_pinItem) {
        _pinItem->OnPickup.Add(this, &StepPinController::OnPickUp);
        _pinItem->OnDrop.Add(this, &StepPinController::OnDropItem);
    }
    if (_maze) _maze->OnDoneLevel.AddListener(this, &StepPinController::OnDoneLevel);
}

void StepPinController::StopSound() {
    if (_soundController) _soundController->Stop();
}

void StepPinController::OnPickUp() {
    if (_soundController) _soundController->Play("Oh", true);
    _isCollider = true;
    Spine::SetAnimation(_characterHat.Get(), "pin1", true);
}

void StepPinController::OnDropItem() {
    StopSound();
    // After this a pin let go over the mouth no longer counts; the overlap must be seen while it
    // is held.
    _isCollider = false;
    Spine::SetAnimation(_characterHat.Get(), "idle8", true);
}

void StepPinController::FixedUpdate() {
    if (!_isCollider || !ItemHelper::IsOverlapping(_rectPin.Get(), _rectMount.Get(), true)) return;
    // Cleared first, so the next physics step returns early and the swallow is started once per
    // hold.
    _isCollider = false;
    if (_groupItem3) _groupItem3->SetActive(false);
    if (_monsterEyes) _monsterEyes->Normalize();
    engine::StartTask(this, OnDoneStep());
}

engine::Task StepPinController::OnDoneStep() {
    StopSound();
    Spine::SetAnimation(_characterHat.Get(), "pin2", false);
    co_await FrameWaitHelpers::Wait(this, kEatDelay);
    if (_soundController) _soundController->Play("only_eat", true);
    co_await FrameWaitHelpers::Wait(this, kSwallowDelay);
    StopSound();
    if (_soundController) _soundController->Play("swallow", false);
    Companion::Vibrate(100);
    co_await FrameWaitHelpers::Wait(this, kDoneDelay);
    // Comes 0.2 + 1.8 + 1.4 = 3.4 s after the overlap.
    OnDoneStepPin.Invoke();
}

void StepPinController::OnDoneLevel() {
    // Guards the completion, so a repeated event cannot complete the step twice.
    if (_done) return;
    _done = true;
    engine::StartTask(this, PerformCompleteLevel());
}

engine::Task StepPinController::PerformCompleteLevel() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}
