/*
 * Drives the step as a chain in which each stage arms the next. Play sets _isChecking, the flag
 * FixedUpdate polls; a successful hold clears it and hands over to the BulletOut task, which ends
 * by activating the second pliers. From there the listeners added in OnEnable carry the step: the
 * cotton report unlocks the scratch cards, and the tray report starts the slide whose end
 * completes the step. The progress of the hold lives in _wobble, which Start sets up and which
 * both FixedUpdate and the drop handler act on.
 */
#include "game/core/companion/PliersStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/drag/ItemHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(PliersStepController)

using Spine = SpineHelper::SpineHelper;

// The two names match the strings given to SetAnimation in FixedUpdate and BulletOut. An animation
// played from a new place in this step has to be declared here too.
void PliersStepController::DeclarePlays(SkeletonPlays& plays) const {
    MorviTransform::StepController::DeclarePlays(plays);
    plays.Animations({"bullet", "idle4"});
}

void PliersStepController::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_ironJar", _ironJar);
    v.Field("_groupItem", _groupItem);
    v.Field("_groupStep2", _groupStep2);
    v.Field("_charSpine", _charSpine);
    v.Field("_pliersItem", _pliersItem);
    v.Field("_pliersItem3", _pliersItem3);
    v.Field("_monsterEyeController", _monsterEyeController);
    v.Field("_scratchBlood", _scratchBlood);
    v.Field("_scratchBloodBottom", _scratchBloodBottom);
    v.Field("_soundController", _soundController);
    v.Field("_frontPilier", _frontPilier);
    v.Field("_backPilier", _backPilier);
    v.Field("_bulletTransform", _bulletTransform);
    v.Field("_pliersitem", _pliersitem);
    v.Field("_cotton", _cotton);
    v.Field("_cottonInPlizers", _cottonInPlizers);
    v.Field("_cottonInTray", _cottonInTray);
    v.Field("_tray", _tray);
    v.Field("_posMoveTray", _posMoveTray);
    v.Field("_posStartTray", _posStartTray);
    v.Method("OnColliderCotton", &PliersStepController::OnColliderCotton);
    v.Method("OnColliserTray", &PliersStepController::OnColliserTray);
}

void PliersStepController::Start() {
    _wobble.SetJaws(_frontPilier.Get(), _backPilier.Get());
    // The trying sound is looped, so the second callback is what ends it. Both look up
    // _soundController when they are called, and without one the hold simply runs silent.
    _wobble.SetTryingSound(
        [this] {
            if (_soundController) _soundController->Play("Trying", true);
        },
        [this] {
            if (_soundController) _soundController->StopSound("Trying");
        });
}

// Each flag keeps a repeated enable from adding the same handler twice. The drop flag is cleared
// again in OnDisable; the cotton flag stays set, because that pair of listeners remains attached
// while the step is disabled.
void PliersStepController::OnEnable() {
    StepController::OnEnable();
    if (_pliersItem && !_listeningDrop) {
        _listeningDrop = true;
        _pliersItem->OnDrop.Add(this, &PliersStepController::OnDropPliers);
    }
    if (_pliersItem3 && !_listeningCotton) {
        _listeningCotton = true;
        _pliersItem3->OnColliderCotton.AddListener(this, &PliersStepController::OnColliderCotton);
        _pliersItem3->OnColliserTray.AddListener(this, &PliersStepController::OnColliserTray);
    }
}

void PliersStepController::OnDisable() {
    if (_pliersItem && _listeningDrop) {
        _listeningDrop = false;
        _pliersItem->OnDrop.Remove(this, &PliersStepController::OnDropPliers);
    }
    StepController::OnDisable();
}

void PliersStepController::Play() {
    _isChecking = true;
    if (_groupItem) _groupItem->SetActive(true);
    engine::StartTask(this, ShowPliers());
}

engine::Task PliersStepController::ShowPliers() {
    if (!_pliersItem) co_return;
    _pliersItem->GetNode().SetActive(true);
    co_await FrameWaitHelpers::Wait(this, kScaleDelay);
    // The reference is tested again because the pliers may have gone during the wait. The scaling
    // runs from 0.36 s to 0.72 s after Play, starting from whatever scale the node has then.
    if (_pliersItem) engine::Tween::Scale(_pliersItem->Transform(), 1.0f, kScaleDelay);
}

// Only the hold is stopped. _isChecking stays set, so picking the pliers up again can start
// another attempt.
void PliersStepController::OnDropPliers() {
    _wobble.Stop();
}

void PliersStepController::FixedUpdate() {
    if (!_isChecking) return;
    // _pliersitem, the rectangle tested here, and _pliersItem, the drag item hidden on success,
    // are two fields that differ only in the case of one letter.
    const bool over = ItemHelper::IsOverlapping(_pliersitem.Get(), _bulletTransform.Get(), true);
    // The overlap result is passed on even when it is false, so the hold also learns that the
    // pliers have left the bullet. A false return means that it has not succeeded yet.
    if (!_wobble.Step(over, engine::Time::time())) return;
    // Cleared before the task starts, so the next physics step returns early and BulletOut is
    // started once for each Play.
    _isChecking = false;
    if (_pliersItem) _pliersItem->GetNode().SetActive(false);
    _isPlayAnimBullet = true;
    Spine::SetAnimation(_charSpine.Get(), "bullet", false);
    engine::StartTask(this, BulletOut());
}

void PliersStepController::NormalizeEyes() {
    if (_monsterEyeController) _monsterEyeController->Normalize();
}

// The waits add up: the bullet sound comes at 0.7 s, the tray sound at 2.2 s, and the idle with
// the cotton pliers at 3.0 s after the hold succeeds.
engine::Task PliersStepController::BulletOut() {
    co_await FrameWaitHelpers::Wait(this, 0.7f);
    if (_soundController) _soundController->Play("Bullet_out", false);
    NormalizeEyes();
    Companion::Vibrate(100);
    co_await FrameWaitHelpers::Wait(this, 1.5f);
    if (_soundController) _soundController->Play("MoveTray", false);
    co_await FrameWaitHelpers::Wait(this, 0.8f);
    Spine::SetAnimation(_charSpine.Get(), "idle4", true);
    if (_pliersItem3) _pliersItem3->GetNode().SetActive(true);
    if (_ironJar) _ironJar->SetActive(true);
}

void PliersStepController::OnColliderCotton() {
    if (_cottonInPlizers) _cottonInPlizers->GetNode().SetActive(true);
    // The manager and its card each have an input switch of their own, and both are turned on. A
    // missing manager is skipped without holding back the other one.
    for (engine::ScratchManager* m : {_scratchBlood.Get(), _scratchBloodBottom.Get()}) {
        if (!m) continue;
        m->SetInputEnabled(true);
        if (m->Card()) m->Card()->SetInputEnabled(true);
    }
}

void PliersStepController::OnColliserTray() {
    if (_soundController) _soundController->Play("ColliderCotton", false);
    if (_cottonInTray) _cottonInTray->GetNode().SetActive(true);
    if (_cottonInPlizers) _cottonInPlizers->GetNode().SetActive(false);
    if (!_tray || !_posStartTray) return;
    engine::Tween::Move(_tray.Get(), _posStartTray->position(), kTrayBack)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] { OnTrayBack(); });
    // Runs beside the slide instead of after it: the sound comes at 1.0 s of the 1.5 s move, half
    // a second before the tray arrives.
    engine::StartTask(this, TraySound());
}

engine::Task PliersStepController::TraySound() {
    co_await FrameWaitHelpers::Wait(this, kTraySoundDelay);
    if (_soundController) _soundController->Play("MoveTray", false);
}

void PliersStepController::OnTrayBack() {
    if (_ironJar) engine::Tween::Scale(_ironJar.Get(), 0.0f, kShrink);
    if (_pliersItem3) engine::Tween::Scale(_pliersItem3->Transform(), 0.0f, kShrink);
    // _tray is used without a test because this method is reached only from the slide, which
    // OnColliserTray starts after checking it. The group is hidden when this shrink ends, 0.36 s
    // after the next group was shown and CompleteStep was called below.
    engine::Tween::Scale(_tray.Get(), 0.0f, kShrink).OnComplete([this] {
        if (_groupItem) _groupItem->SetActive(false);
    });
    if (_groupStep2) _groupStep2->SetActive(true);
    CompleteStep();
    NormalizeEyes();
}
