/*
 * Runs a loop of crossings: Fly starts a tween, its end starts OnCrossingEnd, and that calls Fly
 * again through _onFlying. OnInit must come before StartFlying because it fills _onFlying;
 * clearing that function is what ends the loop. A click branches off through OnDropLemon and
 * DropLemon, and the lemon's state links the two paths: Drop holds the loop back, Eaten stops it.
 */
#include "game/levels/Navi/BirdController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Navi::LemonStep {

ENGINE_REGISTER_COMPONENT(BirdController)

void BirdController::Fields(engine::FieldVisitor& v) {
    v.Field("_tfLeft", _tfLeft);
    v.Field("_tfRight", _tfRight);
    v.Field("_tfBottom", _tfBottom);
    v.Field("_bird", _bird);
    v.Field("_lemon", _lemon);
    v.Field("_flyTime", _flyTime, 2.0f);
    v.Field("_dropTime", _dropTime, 0.5f);
}

void BirdController::OnInit() {
    if (_bird && _tfLeft) _bird->Transform().SetPosition(_tfLeft->position());
    _onFlying = [this] { Fly(); };
    if (_lemon) _lemon->OnChangeState = [this](LemonState state) { OnLemonChangeState(state); };
}

void BirdController::StartFlying() {
    _isFlyingFromLeft = false;
    if (_onFlying) _onFlying();
}

void BirdController::Fly() {
    if (!_bird) return;
    _bird->SetClickBirdEvent([this] { OnDropLemon(); });
    // Reads the flag of the last flight, then flips it: after StartFlying it is false, so the bird
    // goes to _tfRight with the flag now true; the next flight reads true, goes to _tfLeft and
    // sets false.
    engine::RectTransform* destination = !_isFlyingFromLeft ? _tfRight.Get() : _tfLeft.Get();
    _isFlyingFromLeft = !_isFlyingFromLeft;
    if (destination) DoFlyBird(destination->position().x);
    _bird->SetDirection(_isFlyingFromLeft);
}

void BirdController::DoFlyBird(float x) {
    engine::Tween::MoveX(&_bird->Transform(), x, _flyTime).OnComplete([this] {
        engine::StartTask(this, OnCrossingEnd());
    });
}

// With the default times, a tap 1.8 s into the 2 s crossing ends its fall at 2.3 s, so the bird
// waits about 0.3 s. _onFlying is tested after the wait because a lemon eaten meanwhile has
// cleared it.
engine::Task BirdController::OnCrossingEnd() {
    while (_lemon && _lemon->State() == LemonState::Drop) co_await engine::NextFrame(this);
    if (!_onFlying) co_return;
    // Fly goes first because it flips the flag by which SetLemonHolder chooses the leg.
    _onFlying();
    SetLemonHolder();
    ResetLemon();
}

void BirdController::SetLemonHolder() {
    if (_lemon && _bird) _lemon->SetHolder(_isFlyingFromLeft ? _bird->TfLegLeft() : _bird->TfLegRight());
}

void BirdController::ResetLemon() {
    if (!_lemon) return;
    engine::RectTransform* holder = _lemon->TfLemonHolderInBird();
    if (holder) {
        _lemon->GetNode().SetParent(&holder->GetNode(), false);
        _lemon->Transform().SetAnchoredPosition(engine::Vector2(0, 0));
    }
    _lemon->State(LemonState::InBird);
}

void BirdController::OnDropLemon() {
    if (!_bird || !_bird->HasClickEvent()) return;
    if (_onClickLemon) _onClickLemon();
    _bird->RemoveClickEvent();
    // Taken off the bird so that the fall does not follow its sideways flight.
    if (_lemon) _lemon->GetNode().SetParent(&GetNode(), true);
    DropLemon();
}

void BirdController::DropLemon() {
    if (!_lemon) return;
    // Without _tfBottom the target is the lemon's own height: it stays in place, but the state
    // still changes after _dropTime.
    const float bottom = _tfBottom ? _tfBottom->position().y : _lemon->Transform().position().y;
    // The state changes at the start of the fall, so a crossing that ends in this frame waits.
    _lemon->State(LemonState::Drop);
    engine::Ref<Lemon> lemon = _lemon;
    engine::Tween::MoveY(&_lemon->Transform(), bottom, _dropTime)
        .OnUpdate([this, lemon] {
            if (!lemon || lemon->State() != LemonState::Drop) return;
            if (_onCheckingCharMouth && _onCheckingCharMouth()) {
                lemon->State(LemonState::Eaten);
                StopLemonAction();
            }
        })
        .OnComplete([lemon] {
            if (lemon && lemon->State() == LemonState::Drop) lemon->State(LemonState::DropDone);
        });
}

void BirdController::StopLemonAction() {
    if (!_lemon) return;
    engine::Tween::Kill(&_lemon->Transform());
    _lemon->GetNode().SetActive(false);
}

void BirdController::OnLemonChangeState(LemonState state) {
    if (state == LemonState::Eaten) StopFlying();
}

void BirdController::StopFlying() {
    _onFlying = nullptr;
    if (!_bird) return;
    _bird->RemoveClickEvent();
    engine::Tween::Kill(&_bird->Transform());
    _bird->GetNode().SetActive(false);
}

void BirdController::OnDestroy() {
    // The lemon's callback captures this controller, so it must not outlive it.
    if (_lemon) _lemon->OnChangeState = nullptr;
}

}  // namespace MorviTransform::Navi::LemonStep
