/*
 * Runs combing as a small state machine: the first hair, the second hair, the clip, then the
 * finish. Drag events reach Comb, which checks the distance and passes the grown value to
 * SetHairProgress; that fades in the combed picture, moves the bar and starts the next state once
 * the hair is full. The drag handlers act only in their own comb's state, so _currentState decides
 * which comb counts. Begin must come before combing, as it stores the positions that the distance
 * check and the tutorial use.
 */
#include "game/levels/Grimace/GrimaceStepCombHairclip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(GrimaceStepCombHairclip)

using H = MonsterStepHelpers;

void GrimaceStepCombHairclip::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_comb1", _comb1);
    v.Field("_comb2", _comb2);
    v.Field("_target1", _target1);
    v.Field("_target2", _target2);
    v.Field("_combedHair1", _combedHair1);
    v.Field("_combedHair2", _combedHair2);
    v.Field("_hairclip", _hairclip);
    v.Field("_hairclipTarget", _hairclipTarget);
    v.Field("_hairTied", _hairTied);
    v.Field("_tutorialHand", _tutorialHand);
    v.Method("PlayTutorialMoveCombToTarget", &GrimaceStepCombHairclip::PlayTutorialMoveCombToTarget);
}

void GrimaceStepCombHairclip::Start() {
    _soundCombedLength = H::ClipLength(AudioType::Grimace_Combed);
}

// Pairs with OnDisable: each listener added here is removed there with the same method, so a new
// one must go into both. An unset comb is skipped.
void GrimaceStepCombHairclip::OnEnable() {
    if (UIDragAndDrop* c = _comb1.Get()) {
        c->OnPickup.Add(this, &GrimaceStepCombHairclip::OnPickupComb);
        c->OnDragging.Add(this, &GrimaceStepCombHairclip::OnDraggingComb1);
        c->OnDrop.Add(this, &GrimaceStepCombHairclip::OnDropComb1);
    }
    if (UIDragAndDrop* c = _comb2.Get()) {
        c->OnPickup.Add(this, &GrimaceStepCombHairclip::OnPickupComb);
        c->OnDragging.Add(this, &GrimaceStepCombHairclip::OnDraggingComb2);
        c->OnDrop.Add(this, &GrimaceStepCombHairclip::OnDropComb2);
    }
}

void GrimaceStepCombHairclip::OnDisable() {
    if (UIDragAndDrop* c = _comb1.Get()) {
        c->OnPickup.Remove(this, &GrimaceStepCombHairclip::OnPickupComb);
        c->OnDragging.Remove(this, &GrimaceStepCombHairclip::OnDraggingComb1);
        c->OnDrop.Remove(this, &GrimaceStepCombHairclip::OnDropComb1);
    }
    if (UIDragAndDrop* c = _comb2.Get()) {
        c->OnPickup.Remove(this, &GrimaceStepCombHairclip::OnPickupComb);
        c->OnDragging.Remove(this, &GrimaceStepCombHairclip::OnDraggingComb2);
        c->OnDrop.Remove(this, &GrimaceStepCombHairclip::OnDropComb2);
    }
}

void GrimaceStepCombHairclip::Begin() {
    auto pos = [](UIDragAndDrop* c) { return c ? H::WorldPos(&c->Transform()) : engine::Vector2{0, 0}; };
    // Read once before play, so the tutorial still starts from the comb's resting height after a
    // drag has moved it. An unset comb counts as (0, 0).
    _comb1Position = pos(_comb1.Get());
    _comb2Position = pos(_comb2.Get());
    _target1Position = H::WorldPos(_target1.Get());
    _target2Position = H::WorldPos(_target2.Get());
    H::SetShown(_hairclip.Get(), true);
    GrellTransformStepController::Begin();
    // The hand must be set before the first state starts, because BrushHair1 shows it through
    // PlayTutorial.
    _hand.SetHand(_tutorialHand.Get());
    engine::StartTask(this, UpdateState(State::BrushHair1));
}

engine::Task GrimaceStepCombHairclip::UpdateState(State state) {
    _currentState = state;
    switch (state) {
        case State::BrushHair1:
            H::SetShown(_comb1.Get(), true);
            H::SetShown(_target1.Get(), true);
            PlayTutorial(1);
            break;
        case State::BrushHair2:
            H::SetShown(_comb1.Get(), false);
            H::SetShown(_target1.Get(), false);
            H::SetShown(_comb2.Get(), true);
            H::SetShown(_target2.Get(), true);
            PlayTutorial(2);
            break;
        case State::HairClipping:
            _hand.Hide();
            H::SetShown(_comb2.Get(), false);
            H::SetShown(_target2.Get(), false);
            // Started but not awaited, so the 2000 ms below run alongside it: the routine swaps
            // the hair at 1250 ms, which leaves 750 ms of tied hair before Done.
            engine::StartTask(this, HairClipRoutine());
            co_await engine::DelayMs(this, 2000);
            engine::StartTask(this, UpdateState(State::Done));
            break;
        case State::Done:
            Finish();
            break;
        case State::None:
            break;
    }
}

void GrimaceStepCombHairclip::PlayTutorial(int hair) {
    engine::Vector2 area = hair == 1 ? _target1Position : _target2Position;
    engine::Vector2 comb = hair == 1 ? _comb1Position : _comb2Position;
    // The hand moves vertically at the area's x, starting at the comb's resting height. With the
    // area at (200, 500) and the comb at (50, 100), hair 1 goes from (200, 100) to (200, 400) and
    // hair 2 would go to (200, 600).
    float toY = hair == 1 ? area.y - 100 : area.y + 100;
    _hand.Show({area.x, comb.y}, {area.x, toY}, 1.0f, engine::Ease::InOutSine, engine::LoopType::Yoyo);
}

void GrimaceStepCombHairclip::PlayTutorialMoveCombToTarget() {
    _hand.Show(_combStartedPosition, _target1Position, 2.0f, engine::Ease::OutQuad);
}

void GrimaceStepCombHairclip::OnPickupComb() {
    _hand.Hide();
}

// A drop re-enters its comb's state only while it is current: comb 1 released after its tuft is
// done (comb 2 already in) must not take the step back to the first tuft (see the README).
void GrimaceStepCombHairclip::OnDropComb1() {
    if (_currentState == State::BrushHair1) engine::StartTask(this, UpdateState(State::BrushHair1));
}

void GrimaceStepCombHairclip::OnDropComb2() {
    if (_currentState == State::BrushHair2) engine::StartTask(this, UpdateState(State::BrushHair2));
}

void GrimaceStepCombHairclip::OnDraggingComb1(engine::Vector2 /*position*/) {
    if (_currentState == State::BrushHair1) Comb(1, _comb1.Get(), _target1Position);
}

void GrimaceStepCombHairclip::OnDraggingComb2(engine::Vector2 /*position*/) {
    if (_currentState == State::BrushHair2) Comb(2, _comb2.Get(), _target2Position);
}

void GrimaceStepCombHairclip::Comb(int hair, UIDragAndDrop* comb, engine::Vector2 area) {
    if (!comb) return;
    // Measured from the comb's own transform; the position sent with the drag event is not used.
    // Offsets of 90 and 120 give exactly 150 and still count.
    engine::Vector2 p = H::WorldPos(&comb->Transform());
    if (std::hypot(p.x - area.x, p.y - area.y) > kCombDistance) return;
    float current = hair == 1 ? _firstBushHairProgress : _secondBushHairProgress;
    SetHairProgress(hair, current + engine::Time::deltaTime());
}

void GrimaceStepCombHairclip::SetHairProgress(int hair, float value) {
    float& progress = hair == 1 ? _firstBushHairProgress : _secondBushHairProgress;
    progress = value;
    if (engine::CanvasGroup* combed = (hair == 1 ? _combedHair1 : _combedHair2).Get())
        combed->SetAlpha(std::min(value, 1.0f));
    // The value can overshoot: 0.99 plus a 0.03 s frame is 1.02. Progress is cut back to 1 before
    // the bar is worked out below, so a finished first hair gives 50, not 51, and a second hair at
    // 0.5 then gives 75.
    if (progress >= 1) {
        progress = 1;
        engine::StartTask(this, UpdateState(hair == 1 ? State::BrushHair2 : State::HairClipping));
    }
    _combSound.Tick(engine::Time::time());
    SetProgress((_firstBushHairProgress + _secondBushHairProgress) * 50);
}

engine::Task GrimaceStepCombHairclip::HairClipRoutine() {
    engine::RectTransform* clip = _hairclip.Get();
    if (clip && _hairclipTarget.Get()) engine::Tween::Move(clip, _hairclipTarget->position(), 1.0f);
    co_await engine::DelayMs(this, 1100);
    // The move lands at 1.0 s, so the punch starts 0.1 s after it. The reference is read again
    // here instead of keeping the raw pointer across the wait. The hair is swapped 150 ms later,
    // halfway through the 0.3 s punch.
    if (engine::RectTransform* c = _hairclip.Get())
        engine::Tween::PunchScale(c, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
    co_await engine::DelayMs(this, 150);
    H::SetShown(_combedHair1.Get(), false);
    H::SetShown(_combedHair2.Get(), false);
    H::SetShown(_hairTied.Get(), true);
}

// Hides the targets and the hand itself, so the result does not depend on which state was left
// last.
void GrimaceStepCombHairclip::Finish() {
    H::SetShown(_target1.Get(), false);
    H::SetShown(_target2.Get(), false);
    _hand.Hide();
    GrellTransformStepController::Finish();
}
