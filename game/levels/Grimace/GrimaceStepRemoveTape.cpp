/*
 * Moves the two tapes apart without player input, then waits and finishes; the tweens and the
 * waiting routine start together from Begin.
 */
#include "game/levels/Grimace/GrimaceStepRemoveTape.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(GrimaceStepRemoveTape)

using H = MonsterStepHelpers;

void GrimaceStepRemoveTape::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_leftTape", _leftTape);
    v.Field("_rightTape", _rightTape);
}

void GrimaceStepRemoveTape::Begin() {
    GrellTransformStepController::Begin();
    PlayRemoveTapeAnimation();
}

void GrimaceStepRemoveTape::PlayRemoveTapeAnimation() {
    // Each target is relative to the tape's current x: a left tape at 300 goes to -700. An unset
    // tape is skipped and the step still finishes.
    if (engine::RectTransform* left = _leftTape.Get())
        engine::Tween::MoveX(left, left->position().x - kTapeDistance, kTapeDuration);
    if (engine::RectTransform* right = _rightTape.Get())
        engine::Tween::MoveX(right, right->position().x + kTapeDistance, kTapeDuration);
    engine::StartTask(this, RemoveTapeRoutine());
}

engine::Task GrimaceStepRemoveTape::RemoveTapeRoutine() {
    // Outlasts the 0.5 s tweens by 0.3 s, so Finish does not hide a tape in mid-flight.
    co_await engine::DelayMs(this, 800);
    // Must be set before Finish, which ends the step.
    IsPlaySuccessFx = false;
    Finish();
}

void GrimaceStepRemoveTape::Finish() {
    SetShown(_leftTape.Get(), false);
    SetShown(_rightTape.Get(), false);
    GrellTransformStepController::Finish();
}
