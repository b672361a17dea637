/*
 * Shrinks the mark on the eye while the held spray overlaps it, and judges the result at the drop.
 * In Update, _timeCheck is the state: zero or more means a spraying run has begun, and leaving the
 * eye sets it back to -1. _tweenScale does the shrinking and is killed on leaving the eye and on
 * the drop, so the mark's scale is the progress kept between attempts. Once _isDone is set,
 * pick-up, Update and drop do nothing more.
 */
#include "game/levels/Thanos/SprayTool.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(SprayTool)

using Spine = SpineHelper::SpineHelper;

void SprayTool::Fields(engine::FieldVisitor& v) {
    v.Field("_characterThanos", _characterThanos);
    v.Field("_uidraggAndDrop", _uidraggAndDrop);
    v.Field("_eyeDeep", _eyeDeep);
    v.Field("_sprayCheck", _sprayCheck);
    v.Field("_interac", _interac);
    v.Field("_tutorial", _tutorial);
    v.Field("_canvasGroup", _canvasGroup);
    v.Method("OnCheckSpray", &SprayTool::OnCheckSpray);
}

void SprayTool::Awake() {
    if (!_uidraggAndDrop) _uidraggAndDrop = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void SprayTool::Start() {
    // _listening keeps a second Start from adding the handlers again, which would handle each
    // pick-up and drop twice.
    if (!_uidraggAndDrop || _listening) return;
    _listening = true;
    _uidraggAndDrop->OnPickup.Add(this, &SprayTool::OnPickTool);
    _uidraggAndDrop->OnDrop.Add(this, &SprayTool::OnDropTool);
}

void SprayTool::SetIdle2() {
    _isIdle2Playing = true;
    Spine::SetAnimation(_characterThanos.Get(), "idle2", true);
}

void SprayTool::OnPickTool() {
    if (_isDone) return;
    SetIdle2();
}

void SprayTool::Update() {
    if (_isDone || !TriggerTool::PointerHeld()) return;
    if (!ItemHelper::IsOverlapping(_sprayCheck.Get(), _interac.Get(), false)) {
        _tweenScale.Kill();
        if (_timeCheck >= 0) _timeCheck = -1;
        if (_tutorial) _tutorial->GetNode().SetActive(true);
        if (!_isIdle2Playing) SetIdle2();
        return;
    }
    // Only the first frame of contact goes on. Restarting the tween and the "cold" loop on each
    // frame would keep both near their beginning.
    if (_timeCheck >= 0) return;
    _timeCheck = engine::Time::time();
    if (_eyeDeep) _tweenScale = engine::Tween::Scale(_eyeDeep, 0.0f, kShrinkDuration);
    _isIdle2Playing = false;
    Spine::SetAnimation(_characterThanos.Get(), "cold", true);
    if (_tutorial) _tutorial->GetNode().SetActive(false);
}

void SprayTool::OnDropTool() {
    if (_isDone) return;
    _tweenScale.Kill();
    _isIdle2Playing = false;
    Spine::SetAnimation(_characterThanos.Get(), "idle", true);
    // The limit is strict: a mark at 0.25 finishes, one at 0.3 or above leaves the tool usable.
    // The tween was killed above, so the tested scale no longer moves. Without _eyeDeep a drop
    // never finishes the job.
    if (!_eyeDeep || _eyeDeep->localScale().x >= kDoneScale) return;
    _isDone = true;
    if (_uidraggAndDrop) _uidraggAndDrop->SetDontDrag();
    SetEnabled(false);
    if (_canvasGroup) engine::Tween::Fade(_canvasGroup.Get(), 0.0f, kFadeDuration);
    if (_interac) _interac->GetNode().SetActive(false);
    engine::Tween::Scale(_eyeDeep, 0.0f, kFinalShrinkDuration);
    engine::TrackEntry entry = Spine::SetAnimation(_characterThanos.Get(), "cold2", false);
    // The event waits for the end of "cold2", so listeners that hide or complete something do not
    // cut the reaction short.
    Spine::OnComplete(
        entry,
        [this] {
            Spine::SetAnimation(_characterThanos.Get(), "idle3", true);
            OnDoneStepSpray.Raise();
        },
        this);
}
