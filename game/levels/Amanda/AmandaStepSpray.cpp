/*
 * Turns dragging a spray bottle over a scratch card into step progress. Pickup and drop set
 * _isSpraying, the bottle's puffs switch the card's input, and Update copies the card's progress
 * to the bar until it reaches kDone. Finish then sets _finishing, which makes the handlers and
 * Update return early, and a coroutine clears up before it calls the base Finish.
 */
#include "game/levels/Amanda/AmandaStepSpray.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/monster/MonsterStepHelpers.h"

ENGINE_REGISTER_COMPONENT(AmandaStepSpray)

using H = MonsterStepHelpers;

void AmandaStepSpray::Fields(engine::FieldVisitor& v) {
    GrellTransformStepController::Fields(v);
    v.Field("_yellowShirt", _yellowShirt);
    v.Field("_grayShirt", _grayShirt);
    v.Field("_sprayer", _sprayer);
    v.Field("_scratchCardManager", _scratchCardManager);
    v.Field("_scratchCard", _scratchCard);
    v.Field("_handTutorial", _handTutorial);
    v.Field("_tutorialTarget", _tutorialTarget);
    v.Field("_tutorialBegin", _tutorialBegin);
}

void AmandaStepSpray::Start() {
    H::SetShown(_yellowShirt.Get(), false);
    H::SetShown(_sprayer.Get(), false);
    H::SetShown(_grayShirt.Get(), false);
}

void AmandaStepSpray::OnEnable() {
    AmandaSprayBottle* sprayer = _sprayer.Get();
    if (!sprayer) return;
    if (UIDragAndDrop* d = sprayer->DragAndDrop()) {
        d->OnPickup.Add(this, &AmandaStepSpray::OnPickupSpray);
        d->OnDrop.Add(this, &AmandaStepSpray::OnDropSpray);
    }
    sprayer->OnSprayPaint.Add(this, &AmandaStepSpray::OnSprayPaint);
}

void AmandaStepSpray::OnDisable() {
    AmandaSprayBottle* sprayer = _sprayer.Get();
    if (!sprayer) return;
    if (UIDragAndDrop* d = sprayer->DragAndDrop()) {
        d->OnPickup.Remove(this, &AmandaStepSpray::OnPickupSpray);
        d->OnDrop.Remove(this, &AmandaStepSpray::OnDropSpray);
    }
    sprayer->OnSprayPaint.Remove(this, &AmandaStepSpray::OnSprayPaint);
}

void AmandaStepSpray::SetInput(bool on) {
    if (engine::ScratchSurface* card = _scratchCard.Get()) card->SetInputEnabled(on);
}

void AmandaStepSpray::Begin() {
    // Both points must be read before PlayTutorial, which uses them now and again after each drop.
    _tutorialBeginPoint = H::WorldPos(_tutorialBegin.Get());
    _tutorialTargetPoint = H::WorldPos(_tutorialTarget.Get());
    // The card stays closed until a puff opens it, so a bare finger cannot scratch the shirt.
    SetInput(false);
    GrellTransformStepController::Begin();
    H::SetShown(_yellowShirt.Get(), true);
    H::SetShown(_grayShirt.Get(), true);
    H::SetShown(_sprayer.Get(), true);
    _hand.SetHand(_handTutorial.Get());
    PlayTutorial();
}

void AmandaStepSpray::PlayTutorial() {
    _hand.Show(_tutorialBeginPoint, _tutorialTargetPoint, 1.0f, engine::Ease::Linear, engine::LoopType::Yoyo);
}

void AmandaStepSpray::OnPickupSpray() {
    if (_finishing) return;
    _hand.Hide();
    _isSpraying = true;
}

void AmandaStepSpray::OnSprayPaint(bool isSpray) {
    if (!_isSpraying || _finishing) return;
    // Both edges of a puff arrive here: the start opens the card and the end closes it, and each
    // one sounds and vibrates.
    SetInput(isSpray);
    H::PlaySound(AudioType::Amanda_Spray_Paint);
    H::Vibrate();
}

void AmandaStepSpray::Update() {
    if (!_isSpraying || _finishing) return;
    engine::ScratchSurface* card = _scratchCard.Get();
    // The card reports a fraction, so 0.5 puts the bar at 50, and 0.98 gives 98, which passes
    // kDone. A missing card counts as 0.
    SetProgress((card ? card->Progress() : 0) * 100);
    if (Progress() >= kDone) {
        SetInput(false);
        Finish();
    }
}

void AmandaStepSpray::OnDropSpray() {
    if (_finishing) return;
    _isSpraying = false;
    PlayTutorial();
    // Closes the card when the bottle is dropped in mid-puff. OnSprayPaint ignores the puff's end
    // once _isSpraying is false, so the card would otherwise stay open.
    SetInput(false);
}

void AmandaStepSpray::Finish() {
    if (_finishing) return;
    // Set before the coroutine starts, so a repeated call to Finish does not start a second one.
    _finishing = true;
    engine::StartTask(this, FinishRoutine());
}

engine::Task AmandaStepSpray::FinishRoutine() {
    _isSpraying = false;
    SetProgress(100);
    if (engine::ScratchManager* m = _scratchCardManager.Get()) m->SetEnabled(false);
    if (AmandaSprayBottle* sprayer = _sprayer.Get()) {
        sprayer->StopAnimation();
        sprayer->GetNode().SetActive(false);
    }
    H::SetShown(_scratchCard.Get(), false);
    _hand.Hide();
    co_await engine::DelayMs(this, 500);
    // Names the base class on purpose: a plain Finish() would return at the _finishing check and
    // the step would not end.
    GrellTransformStepController::Finish();
}
