/*
 * Runs a drag-and-drop step as a small state machine. Begin stores the tapes' resting places and
 * enters GetTape; from there each change goes through Go, which starts a new UpdateState task.
 * Pickup blocks the other tape and hides the hint, and a drop picks either a drag state or
 * ChooseTape again. The two taped flags are the shared memory: they decide which tapes are
 * offered, which hint shows and when Finish is reached.
 */
#include "game/levels/Grimace/GrimaceStepTape.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/framework/ui/Helpers.h"

ENGINE_REGISTER_COMPONENT(GrimaceStepTape)

using H = MonsterStepHelpers;

void GrimaceStepTape::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_leftTapeMovable", _leftTapeMovable);
    v.Field("_rightTapeMovable", _rightTapeMovable);
    v.Field("_animator", _animator);
    v.Field("_tapAnimationEvent", _tapAnimationEvent);
    v.Field("_leftInEyeTape", _leftInEyeTape);
    v.Field("_rightInEyeTape", _rightInEyeTape);
    v.Field("_leftEyelid", _leftEyelid);
    v.Field("_rightEyelid", _rightEyelid);
    v.Field("_handTutorial", _handTutorial);
}

void GrimaceStepTape::OnEnable() {
    if (UIDragAndDrop* t = _leftTapeMovable.Get()) {
        t->OnPickup.Add(this, &GrimaceStepTape::OnLeftTapePickup);
        t->OnDrop.Add(this, &GrimaceStepTape::OnLeftTapeDrop);
    }
    if (UIDragAndDrop* t = _rightTapeMovable.Get()) {
        t->OnPickup.Add(this, &GrimaceStepTape::OnRightTapePickUp);
        t->OnDrop.Add(this, &GrimaceStepTape::OnRightTapeDrop);
    }
    if (GetTapAnimationEvent* relay = _tapAnimationEvent.Get())
        relay->OnTapCut.Add(this, &GrimaceStepTape::OnTapCutTrigger);
}

// Mirrors OnEnable, handler for handler; a handler added there must also be removed here.
void GrimaceStepTape::OnDisable() {
    if (UIDragAndDrop* t = _leftTapeMovable.Get()) {
        t->OnPickup.Remove(this, &GrimaceStepTape::OnLeftTapePickup);
        t->OnDrop.Remove(this, &GrimaceStepTape::OnLeftTapeDrop);
    }
    if (UIDragAndDrop* t = _rightTapeMovable.Get()) {
        t->OnPickup.Remove(this, &GrimaceStepTape::OnRightTapePickUp);
        t->OnDrop.Remove(this, &GrimaceStepTape::OnRightTapeDrop);
    }
    if (GetTapAnimationEvent* relay = _tapAnimationEvent.Get())
        relay->OnTapCut.Remove(this, &GrimaceStepTape::OnTapCutTrigger);
}

void GrimaceStepTape::Begin() {
    // Read the positions before the tapes hide and before the player moves them; PlayTutorial
    // keeps using these as the hand's start. A missing tape gives (0, 0).
    auto pos = [](UIDragAndDrop* t) { return t ? H::WorldPos(&t->Transform()) : engine::Vector2{0, 0}; };
    _leftTapeMovablePosition = pos(_leftTapeMovable.Get());
    _rightTapeMovablePosition = pos(_rightTapeMovable.Get());
    H::SetShown(_leftTapeMovable.Get(), false);
    H::SetShown(_rightTapeMovable.Get(), false);
    H::SetShown(_animator.Get(), false);
    GrellTransformStepController::Begin();
    _hand.SetHand(_handTutorial.Get());
    Go(State::GetTape);
}

void GrimaceStepTape::Go(State state) {
    engine::StartTask(this, UpdateState(state));
}

engine::Task GrimaceStepTape::UpdateState(State state) {
    _state = state;
    switch (state) {
        case State::GetTape:
            engine::StartTask(this, PlayGetTapeAnimation());
            // This 3 s wait runs beside the 3.5 s animation, so the tapes appear half a second
            // before the animated object hides.
            co_await engine::DelayMs(this, 3000);
            H::SetShown(_leftTapeMovable.Get(), true);
            H::SetShown(_rightTapeMovable.Get(), true);
            Go(State::ChooseTape);
            break;
        case State::ChooseTape:
            PlayTutorial();
            // Coming back here after a miss also lifts the block that the pickup put on the other
            // tape; a tape already used stays off.
            if (!_isTapedLeftEye)
                if (UIDragAndDrop* t = _leftTapeMovable.Get()) {
                    t->SetEnabled(true);
                    t->GetNode().SetActive(true);
                }
            if (!_isTapedRightEye)
                if (UIDragAndDrop* t = _rightTapeMovable.Get()) {
                    t->SetEnabled(true);
                    t->GetNode().SetActive(true);
                }
            PlayTutorial();
            break;
        case State::DragLeftEyelid:
        case State::DragRightEyelid: {
            bool left = state == State::DragLeftEyelid;
            H::PlaySound(AudioType::Grimace_Tap_Attack);
            H::VibrateDirect();
            (left ? _isTapedLeftEye : _isTapedRightEye) = true;
            // The other tape stays blocked for the 2 s below, so a second drop cannot start an
            // overlapping drag state; ChooseTape enables it again if its eye is still untaped.
            if (UIDragAndDrop* other = (left ? _rightTapeMovable : _leftTapeMovable).Get())
                other->SetEnabled(false);
            H::SetShown((left ? _leftTapeMovable : _rightTapeMovable).Get(), false);
            if (left)
                PlayDragLeftEyelidAnimation();
            else
                PlayDragRightEyelidAnimation();
            co_await engine::DelayMs(this, 2000);
            CheckCompleteRequirement();
            break;
        }
        case State::Finish:
            Finish();
            break;
        case State::None:
            break;
    }
}

engine::Task GrimaceStepTape::PlayGetTapeAnimation() {
    engine::Animator* animator = _animator.Get();
    // Without an animator only this task ends; the GetTape state keeps its own timer and still
    // shows the tapes.
    if (!animator) co_return;
    animator->GetNode().SetActive(true);
    animator->Play("GetTape");
    co_await engine::DelayMs(this, 3500);
    // Fetched again because the object may have gone during the wait.
    if (engine::Animator* a = _animator.Get()) {
        a->SetEnabled(false);
        a->GetNode().SetActive(false);
    }
}

void GrimaceStepTape::CheckCompleteRequirement() {
    // After the first hit, say left true and right false, this returns to ChooseTape; only both
    // flags lead to Finish.
    Go(_isTapedLeftEye && _isTapedRightEye ? State::Finish : State::ChooseTape);
}

void GrimaceStepTape::PlayTutorial() {
    // The left eye has priority: with neither taped the hand shows the left drag, and the right
    // one follows once the left is taped or its eyelid is missing.
    if (!_isTapedLeftEye && _leftEyelid.Get()) {
        _hand.Show(_leftTapeMovablePosition, H::WorldPos(&_leftEyelid->Transform()), 2.0f,
                   engine::Ease::OutQuad);
    } else if (!_isTapedRightEye && _rightEyelid.Get()) {
        _hand.Show(_rightTapeMovablePosition, H::WorldPos(&_rightEyelid->Transform()), 2.0f,
                   engine::Ease::OutQuad);
    }
}

void GrimaceStepTape::StopTutorial() {
    _hand.Hide();
}

void GrimaceStepTape::PlayDragLeftEyelidAnimation() {
    if (engine::RectTransform* tape = _leftInEyeTape.Get()) {
        tape->GetNode().SetActive(true);
        // The offset is relative to the current y, so a tape at 10 ends at 80; running this twice
        // would raise it twice.
        engine::Tween::MoveY(tape, tape->position().y + 70, 0.5f);
    }
    if (engine::Image* lid = _leftEyelid.Get()) {
        // The callback holds a Ref instead of the raw pointer, since it runs 0.5 s later and must
        // look the eyelid up again.
        engine::Ref<engine::Image> ref(lid);
        engine::Tween::MoveY(&lid->Transform(), lid->Transform().position().y + 100, 0.5f).OnComplete([ref] {
            H::SetShown(ref.Get(), false);
        });
    }
}

void GrimaceStepTape::PlayDragRightEyelidAnimation() {
    if (engine::RectTransform* tape = _rightInEyeTape.Get()) {
        tape->GetNode().SetActive(true);
        engine::Tween::MoveY(tape, tape->position().y + 50, 0.5f);
    }
    if (engine::Image* lid = _rightEyelid.Get()) {
        engine::Ref<engine::Image> ref(lid);
        engine::Tween::MoveY(&lid->Transform(), lid->Transform().position().y + 80, 0.5f).OnComplete([ref] {
            H::SetShown(ref.Get(), false);
        });
    }
}

void GrimaceStepTape::OnLeftTapePickup() {
    if (UIDragAndDrop* other = _rightTapeMovable.Get()) other->SetEnabled(false);
    StopTutorial();
}

void GrimaceStepTape::OnRightTapePickUp() {
    if (UIDragAndDrop* other = _leftTapeMovable.Get()) other->SetEnabled(false);
    StopTutorial();
}

void GrimaceStepTape::OnLeftTapeDrop() {
    UIDragAndDrop* tape = _leftTapeMovable.Get();
    engine::Image* lid = _leftEyelid.Get();
    // A missing tape or eyelid counts as a miss, which leads back to ChooseTape.
    bool hit = tape && lid && Helpers::CheckIsPivotInside(&tape->Transform(), &lid->Transform());
    Go(hit ? State::DragLeftEyelid : State::ChooseTape);
}

void GrimaceStepTape::OnRightTapeDrop() {
    UIDragAndDrop* tape = _rightTapeMovable.Get();
    engine::Image* lid = _rightEyelid.Get();
    bool hit = false;
    if (tape && lid) {
        engine::Vector2 a = H::WorldPos(&tape->Transform()), b = H::WorldPos(&lid->Transform());
        // An offset of (120, 160) is exactly 200 away and hits; (150, 150) is about 212 and
        // misses.
        hit = std::hypot(a.x - b.x, a.y - b.y) <= kRightDistance;
    }
    Go(hit ? State::DragRightEyelid : State::ChooseTape);
}

void GrimaceStepTape::OnTapCutTrigger() {
    H::PlaySound(AudioType::Grimace_Tap_Cut);
}
