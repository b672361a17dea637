/*
 * Cuts the plate after an unbroken hold and keeps the spin, sounds and character animation in line
 * with it. Pickup and drop start and stop the blade, while Update uses the dwell timer both to
 * measure the hold and to notice when the saw enters or leaves the plate. OnCut closes all of this
 * through _isCut, which pickup, drop and Update check first, and raises OnCompleteStep once the
 * last animation ends.
 */
#include "game/levels/Dorn/Sawblade.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Dorn {

ENGINE_REGISTER_COMPONENT(Sawblade)

using Spine = SpineHelper::SpineHelper;

namespace {
constexpr const char* kInteracSaw = "InteracSaw";
}

void Sawblade::Fields(engine::FieldVisitor& v) {
    v.Field("OnCompleteStep", OnCompleteStep);
    v.Field("_uiDragAndDropItem", _uiDragAndDropItem);
    v.Field("_characterDorn", _characterDorn);
    v.Field("_sawblade", _sawblade);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_interactRects", _interactRects);
    v.Field("_durationRotation", _durationRotation, kDurationRotation);
    v.Field("_sawBladeSound", _sawBladeSound);
    v.Field("_sawEnd", _sawEnd);
    v.Field("_interacSawSound", _interacSawSound);
}

void Sawblade::Awake() {
    if (!_rectTransform) _rectTransform = &Transform();
    if (!_uiDragAndDropItem) _uiDragAndDropItem = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
}

void Sawblade::Start() {
    if (!_uiDragAndDropItem) return;
    _uiDragAndDropItem->OnPickup.Add(this, &Sawblade::OnPickItem);
    _uiDragAndDropItem->OnDrop.Add(this, &Sawblade::OnDropItem);
}

// The spin loops without end, so it has to be killed along with the component that holds its
// handle.
void Sawblade::OnDestroy() {
    StopSpin();
}

void Sawblade::StopSpin() {
    if (_rotationTween.IsActive()) _rotationTween.Kill();
    _rotationTween.Reset();
}

void Sawblade::OnPickItem() {
    if (_isCut) return;
    if (_sawBladeSound) _sawBladeSound->Play();
    // A second pickup without a drop would otherwise overwrite the handle and leave the earlier
    // endless tween running.
    StopSpin();
    if (!_sawblade) return;
    _sawblade->SetLocalEulerAngles({0, 0, 0});
    // A zero or negative duration from the template falls back to 0.5 s per turn.
    const float turn = _durationRotation > 0 ? _durationRotation : kDurationRotation;
    // Starting from 0 and turning 360 degrees at constant speed, each restart begins at the angle
    // where the last turn ended, so no jump shows.
    _rotationTween =
        engine::Tween::LocalRotate(_sawblade, {0, 0, 360}, turn, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
}

void Sawblade::OnDropItem() {
    // The cut hides the saw while it is held; a pointer-up that still reaches it must not set
    // "idle" over "saw_blade3".
    if (_isCut) return;
    if (_sawBladeSound) _sawBladeSound->Stop();
    if (_interacSawSound) _interacSawSound->Stop();
    StopSpin();
    // Update returns early once the pointer is up, so the drop has to end the dwell itself; the
    // next hold then needs the full time again.
    _dwell.Away();
    Spine::SetAnimation(_characterDorn.Get(), "idle", true);
}

void Sawblade::Update() {
    if (_isCut || !TriggerTool::PointerHeld() || _interactRects.empty()) return;
    if (ItemHelper::IsOverlapping(_rectTransform.Get(), _interactRects[0].Get(), true)) {
        // Tested before Over, which starts the dwell. Later frames find it running, so the
        // animation and the sound are not restarted each frame.
        if (!_dwell.Running()) {
            Spine::SetAnimation(_characterDorn.Get(), "saw_blade2", true);
            if (_interacSawSound) _interacSawSound->Play(kInteracSaw, true);
        }
        if (_dwell.Over(engine::Time::time())) OnCut();
        return;
    }
    // Without this check "idle" would be set again on every held frame away from the plate.
    if (!_dwell.Running()) return;
    _dwell.Away();
    Spine::SetAnimation(_characterDorn.Get(), "idle", true);
    if (_interacSawSound) _interacSawSound->Stop();
}

void Sawblade::OnCut() {
    // Set before anything is hidden, so a drop raised by the hiding already finds the cut done.
    _isCut = true;
    _dwell.Away();
    if (_sawBladeSound) _sawBladeSound->Stop();
    if (_interacSawSound) _interacSawSound->Stop();
    if (_sawEnd) _sawEnd->Play();
    Companion::Vibrate(kVibration);
    StopSpin();
    if (_rectTransform) _rectTransform->GetNode().SetActive(false);
    // The index is valid because Update, the only caller, has already returned on an empty list.
    if (_interactRects[0]) _interactRects[0]->GetNode().SetActive(false);
    GetNode().SetActive(false);
    engine::TrackEntry entry = Spine::SetAnimation(_characterDorn.Get(), "saw_blade3", false);
    // With no animation to wait for, the step completes at once instead of never.
    if (!entry) {
        OnCompleteStep.Invoke();
        return;
    }
    Spine::OnComplete(
        entry, [this] { OnCompleteStep.Invoke(); }, this);
}

}  // namespace MorviTransform::Dorn
