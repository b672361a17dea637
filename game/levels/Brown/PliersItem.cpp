/*
 * Runs a cotton-and-tray step as a chain of one-shot flags. Enough rubbing, seen by a progress
 * report or on drop, calls MoveTray; the end of that slide arms _isCollisionTray, and FixedUpdate
 * uses it up when the cotton reaches the tray, which leads to the end of the step.
 */
#include "game/levels/Brown/PliersItem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Brown {

ENGINE_REGISTER_COMPONENT(PliersItem)

void PliersItem::Fields(engine::FieldVisitor& v) {
    v.Field("OnDoneStep1", OnDoneStep1);
    v.Field("_cottonRed", _cottonRed);
    v.Field("_groupStep1", _groupStep1);
    v.Field("_bandageSound", _bandageSound);
    v.Field("_scratchBlood", _scratchBlood);
    v.Field("scratchCardManager", scratchCardManager);
    v.Field("_cottonInPliers", _cottonInPliers);
    v.Field("_cottonInTray", _cottonInTray);
    v.Field("_cottonRect", _cottonRect);
    v.Field("_pliersItem", _pliersItem);
    v.Field("_tray", _tray);
    v.Field("_posStartTray", _posStartTray);
    v.Field("_posTargetMoveTray", _posTargetMoveTray);
    v.Method("CheckOnMouseUp", &PliersItem::CheckOnMouseUp);
}

void PliersItem::Awake() {
    if (!_pliersItem) _pliersItem = &Transform();
    Listen();
}

void PliersItem::Start() {
    // A template may list the rubbing component after this one.
    Listen();
}

void PliersItem::Listen() {
    // Awake and Start both call this: _listening prevents a second subscription and _stopped
    // prevents a new one after the threshold or destruction. If Awake finds no rubbing component,
    // neither flag changes and Start tries again.
    if (_listening || _stopped) return;
    if (!dragWithScratchable) dragWithScratchable = GetComponent<DragWithScratchable>();
    if (!dragWithScratchable) return;
    _listening = true;
    dragWithScratchable->OnProccessing.Add(this, &PliersItem::OnProgress);
}

void PliersItem::StopListening() {
    // Set before the early return, so even a call without a subscription bars later ones.
    _stopped = true;
    if (!_listening) return;
    _listening = false;
    if (dragWithScratchable) dragWithScratchable->OnProccessing.Remove(this, &PliersItem::OnProgress);
}

void PliersItem::OnDestroy() {
    StopListening();
}

void PliersItem::FixedUpdate() {
    if (!_isCollisionCotton && ItemHelper::IsOverlapping(_pliersItem.Get(), _cottonRect.Get(), true)) {
        _isCollisionCotton = true;
        if (_bandageSound) _bandageSound->Play();
        if (_scratchBlood) _scratchBlood->SetEnabled(true);
        if (_cottonInPliers) _cottonInPliers->GetNode().SetActive(true);
    }
    if (_isCollisionTray && ItemHelper::IsOverlapping(_cottonInPliers.Get(), _tray.Get(), true)) {
        // Clearing the flag makes this block run once, because _trayCalled keeps MoveTray from
        // starting another slide that would set it again.
        _isCollisionTray = false;
        _cottonInPliers->GetNode().SetActive(false);
        if (_cottonInTray) _cottonInTray->GetNode().SetActive(true);
        // Runs when the tray is back, or at once when there is no start position; _done keeps
        // OnDoneStep1 to a single raise.
        auto done = [this] {
            if (_done) return;
            _done = true;
            OnDoneStep1.Invoke();
            if (_groupStep1) _groupStep1->SetActive(false);
        };
        if (_posStartTray)
            engine::Tween::Move(_tray.Get(), _posStartTray->position(), kTrayMove).OnComplete(done);
        else
            done();
    }
}

void PliersItem::OnProgress(float progress) {
    if (_cottonRed) _cottonRed->SetAlpha(std::clamp(progress, 0.0f, 1.0f));
    if (progress > kTrayThreshold) {
        // No later report reaches _cottonRed, so its alpha stays at the value just set, for
        // example 0.92.
        StopListening();
        MoveTray();
    }
}

void PliersItem::CheckOnMouseUp() {
    // The inner Progress() is a pointer and is tested before its value is read.
    if (scratchCardManager && scratchCardManager->Progress() &&
        scratchCardManager->Progress()->Progress() > kTrayThreshold)
        MoveTray();
}

void PliersItem::MoveTray() {
    // The progress report and the drop can both see the rubbing done: the tray comes once.
    if (_trayCalled || !_tray || !_posTargetMoveTray) return;
    // Set only after the references pass, so a refused call does not use up the single slide.
    _trayCalled = true;
    // The tray counts as in place only on completion, so cotton touching it during the slide has
    // no effect.
    engine::Tween::Move(_tray.Get(), _posTargetMoveTray->position(), kTrayMove).OnComplete([this] {
        _isCollisionTray = true;
    });
}

}  // namespace MorviTransform::Brown
