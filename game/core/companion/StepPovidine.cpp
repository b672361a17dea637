/*
 * Moves through two reports from its items. The bottle's report that the pour is done makes the
 * pliers draggable; the tray report from _pliersItem4 swaps the cotton and sends the tray back.
 * Both ways out of that second report meet in OnTrayBack, which completes the step.
 */
#include "game/core/companion/StepPovidine.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(StepPovidine)

void StepPovidine::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_monsterEyes", _monsterEyes);
    v.Field("_groupItem3", _groupItem3);
    v.Field("_povidine", _povidine);
    v.Field("_pliersItem", _pliersItem);
    v.Field("_pliersItem4", _pliersItem4);
    v.Field("_cottonInTray", _cottonInTray);
    v.Field("_cottonInPlizers", _cottonInPlizers);
    v.Field("_tray", _tray);
    v.Field("_posStartTray", _posStartTray);
    v.Field("_soundController", _soundController);
    v.Field("_posMoveTray", _posMoveTray);
    v.Method("OnDoneStepPovide", &StepPovidine::OnDoneStepPovide);
    v.Method("OnColliderTray", &StepPovidine::OnColliderTray);
}

void StepPovidine::Play() {
    if (_groupItem3) _groupItem3->SetActive(true);
    // A repeated Play shows the group again but adds no second set of listeners.
    if (_listening) return;
    _listening = true;
    if (_povidine) _povidine->OnDoneStepPovide.AddListener(this, &StepPovidine::OnDoneStepPovide);
    if (_pliersItem4) _pliersItem4->OnColliderTray.AddListener(this, &StepPovidine::OnColliderTray);
}

void StepPovidine::OnDoneStepPovide() {
    if (_pliersItem) _pliersItem->SetCanDrag();
}

void StepPovidine::OnColliderTray() {
    if (_cottonInTray) _cottonInTray->GetNode().SetActive(true);
    if (_cottonInPlizers) _cottonInPlizers->GetNode().SetActive(false);
    // With nothing to slide, the step is finished at once instead of waiting for a tween that
    // would never start.
    if (!_tray || !_posStartTray) {
        OnTrayBack();
        return;
    }
    engine::Tween::Move(_tray.Get(), _posStartTray->position(), kTrayBack)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] { OnTrayBack(); });
}

void StepPovidine::OnTrayBack() {
    // A second tray report could start another slide and arrive here again; the flag keeps the
    // step from completing twice.
    if (_trayBack) return;
    _trayBack = true;
    // The group hides when the pliers have shrunk. Without pliers there is no tween to wait for,
    // so it hides directly. CompleteStep follows at once in both cases.
    if (_pliersItem4) {
        engine::Tween::Scale(_pliersItem4->Transform(), 0.0f, kShrink).OnComplete([this] {
            if (_groupItem3) _groupItem3->SetActive(false);
        });
    } else if (_groupItem3) {
        _groupItem3->SetActive(false);
    }
    if (_monsterEyes) _monsterEyes->Normalize();
    CompleteStep();
}
