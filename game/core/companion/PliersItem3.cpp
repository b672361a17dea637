/*
 * Drives a cleaning step from three sources: drag events switch the cards' input, the physics step
 * looks for overlaps, and the cards' reporters send progress. The order is cotton first, then both
 * cards, then the tray, and each stage opens the next through a flag or by enabling the reporters.
 * Both cards share one tint, one freeze flag and one counter.
 */
#include "game/core/companion/PliersItem3.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(PliersItem3)

void PliersItem3::Fields(engine::FieldVisitor& v) {
    v.Field("OnColliderCotton", OnColliderCotton);
    v.Field("OnColliserTray", OnColliserTray);
    v.Field("_soundController", _soundController);
    v.Field("_plizers3", _plizers3);
    v.Field("_scratchBloodHead", _scratchBloodHead);
    v.Field("_scratchBloodBody", _scratchBloodBody);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_tray", _tray);
    v.Field("_posMoveTray", _posMoveTray);
    v.Field("_posStartTray", _posStartTray);
    v.Field("_cotton", _cotton);
    v.Field("_colorCottonInPlizers", _colorCottonInPlizers);
}

void PliersItem3::Start() {
    // Without a wired transform, the overlap tests use the component's own.
    if (!_rectTransform) _rectTransform = &Transform();
    // The flag pairs Start with OnDisable: handlers are added once and removed only if they were
    // added.
    if (_subscribed) return;
    _subscribed = true;
    if (_plizers3) {
        _plizers3->OnPickup.Add(this, &PliersItem3::OnPickup);
        _plizers3->OnDrop.Add(this, &PliersItem3::OnDrop);
    }
    if (_scratchBloodHead && _scratchBloodHead->Progress())
        _scratchBloodHead->Progress()->OnProgress.Add(this, &PliersItem3::OnScratching);
    if (_scratchBloodBody && _scratchBloodBody->Progress())
        _scratchBloodBody->Progress()->OnProgress.Add(this, &PliersItem3::OnScratchBody);
}

void PliersItem3::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    if (_plizers3) {
        _plizers3->OnPickup.Remove(this, &PliersItem3::OnPickup);
        _plizers3->OnDrop.Remove(this, &PliersItem3::OnDrop);
    }
    if (_scratchBloodHead && _scratchBloodHead->Progress())
        _scratchBloodHead->Progress()->OnProgress.Remove(this, &PliersItem3::OnScratching);
    if (_scratchBloodBody && _scratchBloodBody->Progress())
        _scratchBloodBody->Progress()->OnProgress.Remove(this, &PliersItem3::OnScratchBody);
}

void PliersItem3::SetCardsInput(bool on) {
    // Input has a switch on the manager and another on its card, and both are set together. Either
    // card may be missing.
    for (engine::ScratchManager* m : {_scratchBloodHead.Get(), _scratchBloodBody.Get()}) {
        if (!m) continue;
        m->SetInputEnabled(on);
        if (m->Card()) m->Card()->SetInputEnabled(on);
    }
}

void PliersItem3::OnPickup() {
    SetCardsInput(true);
    GetNode().SetAsLastSibling();
}

void PliersItem3::OnDrop() {
    SetCardsInput(false);
    GetNode().SetSiblingIndex(1);
}

void PliersItem3::FixedUpdate() {
    // The flag is tested first, so after the first touch the overlap is no longer computed and
    // this block cannot run again.
    if (!_iscolliderCotton && ItemHelper::IsOverlapping(_rectTransform.Get(), _cotton.Get(), true)) {
        _iscolliderCotton = true;
        if (_soundController) _soundController->Play("ColliderCotton", false);
        OnColliderCotton.Invoke();
        for (engine::ScratchManager* m : {_scratchBloodHead.Get(), _scratchBloodBody.Get()})
            if (m && m->Progress()) m->Progress()->SetEnabled(true);
        // Blood rubbed off with the empty pliers went unreported (the reporters were off): it
        // counts now, or a card wiped clean before the cotton would never count and the tray
        // would never come.
        if (_scratchBloodHead && _scratchBloodHead->Card() && _scratchBloodHead->Card()->Progress() > 0)
            OnScratching(_scratchBloodHead->Card()->Progress());
        if (_scratchBloodBody && _scratchBloodBody->Card() && _scratchBloodBody->Card()->Progress() > 0)
            OnScratchBody(_scratchBloodBody->Card()->Progress());
    }
    if (_isCheckTray && ItemHelper::IsOverlapping(_rectTransform.Get(), _tray.Get(), true)) {
        // Cleared before the event, so the tray is reported once even if the pliers stay on it for
        // many steps.
        _isCheckTray = false;
        OnColliserTray.Invoke();
        if (_soundController) _soundController->Play("ColliderCotton", false);
    }
}

void PliersItem3::OnScratching(float progress) {
    OnProgress(_scratchBloodHead.Get(), progress);
}

void PliersItem3::OnScratchBody(float progress) {
    OnProgress(_scratchBloodBody.Get(), progress);
}

void PliersItem3::ApplyTint(float alpha) {
    // The tint is an opacity: values above full (twice the progress, or a byte-scale 255) clamp.
    if (_isFade || !_colorCottonInPlizers) return;
    // Progress 0.3 arrives as 0.6 and is used as it is; progress 0.6 arrives as 1.2 and becomes 1.
    _colorCottonInPlizers->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void PliersItem3::OnProgress(engine::ScratchManager* card, float progress) {
    ApplyTint(2 * progress);
    if (_soundController) _soundController->Play("Kapok", false);
    if (progress > kCardDone) {
        // The reporter goes off first: filling reports at once, and the card must count once.
        if (card && card->Progress()) card->Progress()->SetEnabled(false);
        if (card && card->Card()) card->Card()->FillInstantly();
        OnCheckScratchBlood();
        ApplyTint(1);
    } else if (progress > kFreezeTint) {
        // Nothing clears this flag, so the second card's reports no longer change the cotton's
        // alpha and it does not drop back to a low value.
        _isFade = true;
    }
}

void PliersItem3::OnCheckScratchBlood() {
    // The count goes up before the other tests, so a finished card counts even without a tray.
    // Comparing with exactly 2 lets the slide start only once.
    if (++_countScratch != 2 || !_tray || !_posMoveTray) return;
    const engine::Vector3 to = _posMoveTray->position();
    // The flag is raised on arrival, so pliers that touch the tray while it is still sliding
    // trigger nothing.
    engine::Tween::Move(_tray.Get(), to, kTrayMove).OnComplete([this] { _isCheckTray = true; });
}
