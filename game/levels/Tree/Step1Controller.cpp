/*
 * Ties the progress of one animation to a held button. Each frame Update copies the track time
 * into _currentDrawTrackTime, and a press resumes from that stored value, so the drawing keeps its
 * place between holds. _isCheckFinish opens this tracking after the opening freeze and closes it
 * at the finish, so CompleteRoutine starts once.
 */
#include "game/levels/Tree/Step1Controller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::TreeLevel {

ENGINE_REGISTER_COMPONENT(Step1Controller)

using SpineHelper::SpineHelper;

void Step1Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.RequiredField("_magicCircle", _magicCircle);
    v.RequiredField("_drawButton", _drawButton);
    v.Field("_tutorialHand", _tutorialHand);
}

void Step1Controller::OnEnable() {
    StepController::OnEnable();
    if (_drawButton) {
        _drawButton->PointerDown.Add(this, &Step1Controller::OnPointerDown);
        _drawButton->PointerUp.Add(this, &Step1Controller::OnPointerUp);
    }
}

void Step1Controller::OnDisable() {
    StepController::OnDisable();
    if (_drawButton) {
        _drawButton->PointerDown.Remove(this, &Step1Controller::OnPointerDown);
        _drawButton->PointerUp.Remove(this, &Step1Controller::OnPointerUp);
    }
}

void Step1Controller::ZoomInCharacter() {
    ZoomInToY(kZoomScale, kZoomY);
}

void Step1Controller::Play() {
    engine::StartTask(this, PlayRoutine());
}

engine::Task Step1Controller::PlayRoutine() {
    if (_magicCircle) _magicCircle->GetNode().SetActive(true);
    _currentDrawTrack = SpineHelper::SetAnimation(_magicCircle.Get(), "flour", false);
    co_await FrameWaitHelpers::Wait(this, kFreezeTime);
    // Time scale 0 holds the drawing at about 0.2 s while its entry stays on the track, so Update
    // can still read the time.
    if (_currentDrawTrack) _currentDrawTrack->SetTimeScale(0);
    // Until this is set Update returns early and the stored time stays 0, whereas the first press
    // should resume from about 0.2 s.
    _isCheckFinish = true;
    if (_drawButton) _drawButton->GetNode().SetActive(true);
    if (_tutorialHand) _tutorialHand->GetNode().SetActive(true);
}

void Step1Controller::OnPointerDown() {
    if (_tutorialHand) _tutorialHand->GetNode().SetActive(false);
    SpineHelper::Resume(_magicCircle.Get(), _currentDrawTrackTime);
    if (_soundController) _soundController->Play("Draw", true);
}

void Step1Controller::OnPointerUp() {
    SpineHelper::Pause(_magicCircle.Get());
    if (_soundController) _soundController->Stop();
}

void Step1Controller::Update() {
    if (!_currentDrawTrack || !_isCheckFinish || !_magicCircle) return;
    engine::TrackEntry current = _magicCircle->AnimationState().GetCurrent(0);
    if (!current) return;
    _currentDrawTrackTime = current->TrackTime();
    // A threshold is needed because frames rarely land on 5.3 exactly: readings of 5.29 and then
    // 5.31 finish on the second.
    if (_currentDrawTrackTime >= kFinishTrackTime) {
        _isCheckFinish = false;
        engine::StartTask(this, CompleteRoutine());
    }
}

engine::Task Step1Controller::CompleteRoutine() {
    if (_soundController) _soundController->Stop();
    // A release in the same frame may have paused the track; resuming lets the rest play without
    // the button.
    SpineHelper::Resume(_magicCircle.Get(), _currentDrawTrackTime);
    if (_drawButton) _drawButton->GetNode().SetActive(false);
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle2", true);
    if (_magicCircle) _magicCircle->GetNode().SetActive(false);
    CompleteStep();
}

void Step1Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    // Only "idle2" is added, since "flour" runs on the circle's own view and not on the character.
    plays.Animations({"idle2"});
}

}  // namespace MorviTransform::TreeLevel
