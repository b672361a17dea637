/*
 * Runs a small state machine in which a dragged carrot deals with one ear after the other. Begin
 * captures the hand's start point and enters the first state; each accepted drop starts
 * HandleCutEar, which waits for the animation and then moves to the next state. UpdateStepState
 * prepares the target, animation name and hand for an ear, or finishes the step at Done. The
 * _cutting flag keeps drops out while an ear is being handled.
 */
#include "game/levels/Sheep/SheepStepEars.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(SheepStepEars)

using H = MonsterStepHelpers;

void SheepStepEars::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_carrot", _carrot);
    v.Field("_leftEarTarget", _leftEarTarget);
    v.Field("_rightEarTarget", _rightEarTarget);
    v.Field("_handTutorial", _handTutorial);
    v.Field("_leftEarAnimName", _leftEarAnimName);
    v.Field("_rightEarAnimName", _rightEarAnimName);
}

void SheepStepEars::OnEnable() {
    if (UIDragAndDrop* c = _carrot.Get()) {
        c->OnDrop.Add(this, &SheepStepEars::OnDropCarrot);
        c->OnPickup.Add(this, &SheepStepEars::OnPickUpCarrot);
    }
}

void SheepStepEars::OnDisable() {
    if (UIDragAndDrop* c = _carrot.Get()) {
        c->OnDrop.Remove(this, &SheepStepEars::OnDropCarrot);
        c->OnPickup.Remove(this, &SheepStepEars::OnPickUpCarrot);
    }
}

void SheepStepEars::Begin() {
    GrellTransformStepController::Begin();
    // Both ears use this one start point for the hand, wherever the carrot is dropped later.
    if (UIDragAndDrop* c = _carrot.Get()) _tutorialBeginPosition = H::WorldPos(&c->Transform());
    _hand.SetHand(_handTutorial.Get());
    H::SetShown(_handTutorial.Get(), false);
    H::SetShown(_leftEarTarget.Get(), false);
    H::SetShown(_rightEarTarget.Get(), false);
    // Starting at None (0) makes the GoNextState below enter CutLeft (1).
    _currentState = State::None;
    GoNextState();
}

void SheepStepEars::GoNextState() {
    // Relies on the enum values being consecutive: CutLeft 1 gives CutRight 2, and that gives Done
    // 3.
    State next = static_cast<State>(static_cast<int>(_currentState) + 1);
    UpdateStepState(next);
    static const char* const kNames[] = {"None", "CutLeft", "CutRight", "Done"};
    // The mask keeps the index within the four names. The line is logged after the state is
    // entered, so "Done" appears after Finish has been called.
    engine::Log::Info(kNames[static_cast<int>(next) & 3]);
}

void SheepStepEars::UpdateStepState(State state) {
    _currentState = state;
    switch (state) {
        case State::CutLeft:
        case State::CutRight: {
            bool left = state == State::CutLeft;
            // Needed for the second ear, since HandleCutEar hid the carrot during the first.
            H::SetShown(_carrot.Get(), true);
            engine::RectTransform* target = (left ? _leftEarTarget : _rightEarTarget).Get();
            H::SetShown(target, true);
            _currentAnimName = left ? _leftEarAnimName : _rightEarAnimName;
            // OnDropCarrot tests against this target and PlayTutorial aims the hand at it, so it
            // must be set before the hand is played.
            _currentTarget = target;
            PlayTutorial();
            break;
        }
        case State::Done:
            StopTutorial();
            H::SetShown(_carrot.Get(), false);
            H::SetShown(_leftEarTarget.Get(), false);
            H::SetShown(_rightEarTarget.Get(), false);
            Finish();
            break;
        case State::None:
            break;
    }
}

void SheepStepEars::PlayTutorial() {
    _hand.Show(_tutorialBeginPosition, H::WorldPos(_currentTarget.Get()), 2.0f, engine::Ease::OutQuad);
}

void SheepStepEars::StopTutorial() {
    _hand.Hide();
    if (engine::RectTransform* hand = _handTutorial.Get())
        hand->SetPosition(engine::Vector3(_tutorialBeginPosition.x, _tutorialBeginPosition.y, 0));
}

void SheepStepEars::OnPickUpCarrot() {
    StopTutorial();
}

void SheepStepEars::OnDropCarrot() {
    // Drops count just while an ear is waiting: not before Begin, not during the 3 s of a running
    // cut and not after Done.
    if (_cutting || (_currentState != State::CutLeft && _currentState != State::CutRight)) return;
    UIDragAndDrop* c = _carrot.Get();
    if (c && Helpers::CheckRectsOverlapping(&c->Transform(), _currentTarget.Get())) {
        engine::StartTask(this, HandleCutEar());
        // Returning here keeps the hand hidden during the cut; UpdateStepState brings it back for
        // the next ear.
        return;
    }
    PlayTutorial();
}

engine::Task SheepStepEars::HandleCutEar() {
    // Set before the first wait. A second drop accepted in that time would start another task and
    // advance the state twice, skipping an ear.
    _cutting = true;
    H::Delay(this, 1.0f, [] { H::PlaySound(AudioType::Sheep_Drawing); });
    // Hiding both targets lets the same code serve either ear.
    H::SetShown(_leftEarTarget.Get(), false);
    H::SetShown(_rightEarTarget.Get(), false);
    H::SetShown(_carrot.Get(), false);
    H::PlayAnimation(this, _currentAnimName);
    co_await engine::DelayMs(this, 3000);
    // Left set, this would make OnDropCarrot ignore the carrot on the right ear.
    _cutting = false;
    GoNextState();
}

void SheepStepEars::DeclarePlays(SkeletonPlays& plays) const {
    GrellTransformStepController::DeclarePlays(plays);
    // Taken from the fields and not from literals, so names changed in the template are declared
    // too.
    plays.Animation(_leftEarAnimName).Animation(_rightEarAnimName);
}
