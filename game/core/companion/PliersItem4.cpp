/*
 * Runs a wiping step in which two cards are cleared and a tray then slides in to be touched. Drag
 * events switch the cards' input, and progress reports lead to a shared counter. The second
 * finished card starts the slide, its end arms the overlap test in FixedUpdate, and the first
 * touch raises the event and two sounds, the second one delayed. Progress counts downwards here: a
 * card is done once its value falls below the limit.
 */
#include "game/core/companion/PliersItem4.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(PliersItem4)

void PliersItem4::Fields(engine::FieldVisitor& v) {
    v.Field("OnColliderTray", OnColliderTray);
    v.Field("_soundController", _soundController);
    v.Field("_plizers3", _plizers3);
    v.Field("_scratchPovidineTop", _scratchPovidineTop);
    v.Field("_scratchPovidineBottom", _scratchPovidineBottom);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_tray", _tray);
    v.Field("_posMoveTray", _posMoveTray);
    v.Field("_posStartTray", _posStartTray);
}

void PliersItem4::Start() {
    if (!_rectTransform) _rectTransform = &Transform();
    // Records where the pliers stand at the first start as their initial position. _started keeps
    // a later call from recording a spot they were dragged to.
    if (!_started && _plizers3) _plizers3->SetInitPosition(_plizers3->Transform().anchoredPosition());
    _started = true;
    Subscribe();
}

void PliersItem4::Subscribe() {
    // Guards against adding the handlers twice, which would count each finished card twice;
    // OnDisable clears the flag when it removes them.
    if (_subscribed) return;
    _subscribed = true;
    if (_plizers3) {
        _plizers3->OnPickup.Add(this, &PliersItem4::OnPickup);
        _plizers3->OnDrop.Add(this, &PliersItem4::OnDrop);
    }
    if (_scratchPovidineTop && _scratchPovidineTop->Progress())
        _scratchPovidineTop->Progress()->OnProgress.Add(this, &PliersItem4::OnScratchTop);
    if (_scratchPovidineBottom && _scratchPovidineBottom->Progress())
        _scratchPovidineBottom->Progress()->OnProgress.Add(this, &PliersItem4::OnScratchBottom);
}

void PliersItem4::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    if (_plizers3) {
        _plizers3->OnPickup.Remove(this, &PliersItem4::OnPickup);
        _plizers3->OnDrop.Remove(this, &PliersItem4::OnDrop);
    }
    if (_scratchPovidineTop && _scratchPovidineTop->Progress())
        _scratchPovidineTop->Progress()->OnProgress.Remove(this, &PliersItem4::OnScratchTop);
    if (_scratchPovidineBottom && _scratchPovidineBottom->Progress())
        _scratchPovidineBottom->Progress()->OnProgress.Remove(this, &PliersItem4::OnScratchBottom);
}

void PliersItem4::SetCardsInput(bool on) {
    for (engine::ScratchManager* m : {_scratchPovidineTop.Get(), _scratchPovidineBottom.Get()})
        if (m && m->Card()) m->Card()->SetInputEnabled(on);
}

void PliersItem4::OnPickup() {
    SetCardsInput(true);
    // The last sibling draws on top, so the held pliers cover the other objects under the same
    // parent until OnDrop moves them back to index 1.
    GetNode().SetAsLastSibling();
}

void PliersItem4::OnDrop() {
    SetCardsInput(false);
    GetNode().SetSiblingIndex(1);
}

void PliersItem4::OnScratchTop(float progress) {
    // Despite its name, the flag silences: once the top card is finished, "Kapok" no longer plays
    // for either card. Finishing the bottom card does not set it.
    if (OnProgress(_scratchPovidineTop.Get(), progress)) _isPlaySound = true;
}

void PliersItem4::OnScratchBottom(float progress) {
    OnProgress(_scratchPovidineBottom.Get(), progress);
}

// Answers true only for the report that finishes a card. The sound comes before the limit test, so
// that last report can still be heard.
bool PliersItem4::OnProgress(engine::ScratchManager* card, float progress) {
    if (!_isPlaySound && _soundController) _soundController->Play("Kapok", false);
    if (progress >= kCardDone) return false;
    // The reporter goes off before the card is cleared, so the clearing cannot come back here as
    // another report and count the card again.
    if (card && card->Progress()) card->Progress()->SetEnabled(false);
    if (card && card->Card()) card->Card()->ClearInstantly();
    CheckCountPovidine();
    return true;
}

void PliersItem4::CheckCountPovidine() {
    // Only the step from 1 to 2 starts the slide; a count beyond that does nothing.
    if (++_countPovidine != 2 || !_tray || !_posMoveTray) return;
    engine::Tween::Move(_tray.Get(), _posMoveTray->position(), kTrayMove).OnComplete([this] {
        _iscolliderTray = true;
    });
}

void PliersItem4::FixedUpdate() {
    // Here _iscolliderTray means that the tray has arrived and waits for the touch, not that it
    // was touched. While it is false, the overlap is not computed.
    if (!_iscolliderTray || !ItemHelper::IsOverlapping(_rectTransform.Get(), _tray.Get(), true)) return;
    // Dropped before the event, so pliers resting on the tray do not raise it again on the next
    // step.
    _iscolliderTray = false;
    OnColliderTray.Invoke();
    if (_soundController) _soundController->Play("ColliderCotton", false);
    engine::StartTask(this, TraySound());
}

// Runs as a task so that the wait does not hold up the physics step; "MoveTray" follows
// "ColliderCotton" after kTraySoundDelay.
engine::Task PliersItem4::TraySound() {
    co_await FrameWaitHelpers::Wait(this, kTraySoundDelay);
    if (_soundController) _soundController->Play("MoveTray", false);
}
