/*
 * Turns holding the tool over a target into one completed step. The item's pickup and drop events
 * drive only the picture, smoke and sound, while Update polls the pointer and the overlap and
 * feeds the dwell timer. When the time is reached, PutOut runs once and raises OnCompleteStep
 * after the fire's last animation.
 */
#include "game/levels/Dorn/FireExinguisher.h"

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/TriggerTool.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Dorn {

ENGINE_REGISTER_COMPONENT(FireExinguisher)

using Spine = SpineHelper::SpineHelper;

void FireExinguisher::Fields(engine::FieldVisitor& v) {
    v.Field("OnCompleteStep", OnCompleteStep);
    v.Field("_uiDragAndDropItem", _uiDragAndDropItem);
    v.Field("_fireAnimation", _fireAnimation);
    v.Field("_sprite1", _sprite1);
    v.Field("_sprite2", _sprite2);
    v.Field("_imageFire", _imageFire);
    v.Field("_smokeFx", _smokeFx);
    v.Field("_rectTransform", _rectTransform);
    v.Field("_interactRects", _interactRects);
    v.Field("_soundFireExinguisher", _soundFireExinguisher);
}

// References left empty fall back to this object's own rectangle and drag item. OnEnable needs the
// item, so the fallback has to be in place before it.
void FireExinguisher::Awake() {
    if (!_rectTransform) _rectTransform = &Transform();
    if (!_uiDragAndDropItem) _uiDragAndDropItem = GetComponent<MorviTransform::BaseItem::UIDragAndDropItem>();
}

// Listening follows the enabled state, so a tool shown again after a hide still hears its item.
void FireExinguisher::OnEnable() {
    // The flag pairs each Add with one Remove, so a repeated enable cannot make a pickup count
    // twice.
    if (!_uiDragAndDropItem || _isListening) return;
    _isListening = true;
    _uiDragAndDropItem->OnPickup.Add(this, &FireExinguisher::OnPickItem);
    _uiDragAndDropItem->OnDrop.Add(this, &FireExinguisher::OnDropItem);
}

void FireExinguisher::OnDisable() {
    if (_soundFireExinguisher) _soundFireExinguisher->Stop();
    if (!_uiDragAndDropItem || !_isListening) return;
    _isListening = false;
    _uiDragAndDropItem->OnPickup.Remove(this, &FireExinguisher::OnPickItem);
    _uiDragAndDropItem->OnDrop.Remove(this, &FireExinguisher::OnDropItem);
}

void FireExinguisher::OnPickItem() {
    if (_imageFire) _imageFire->SetSprite(_sprite2);
    if (_smokeFx) _smokeFx->SetActive(true);
    if (_soundFireExinguisher) _soundFireExinguisher->Play();
}

void FireExinguisher::OnDropItem() {
    if (_imageFire) _imageFire->SetSprite(_sprite1);
    if (_smokeFx) _smokeFx->SetActive(false);
    if (_soundFireExinguisher) _soundFireExinguisher->Stop();
}

void FireExinguisher::Update() {
    // The empty check protects the index below; only the first rectangle of the list is tested.
    if (_isPutOut || !TriggerTool::PointerHeld() || _interactRects.empty()) return;
    if (ItemHelper::IsOverlapping(_rectTransform.Get(), _interactRects[0].Get(), true)) {
        // With the first overlap at 10.0 s, the fire goes out on the first overlapping frame at or
        // after 12.0 s. Leaving at 11.5 s and returning at 11.6 s moves that to 13.6 s.
        if (_dwell.Over(engine::Time::time())) PutOut();
        return;
    }
    _dwell.Away();
}

void FireExinguisher::PutOut() {
    // Set first, so Update stops testing while "fire_off" is still playing.
    _isPutOut = true;
    _dwell.Away();
    if (_rectTransform) _rectTransform->GetNode().SetActive(false);
    engine::TrackEntry entry = Spine::SetAnimation(_fireAnimation.Get(), "fire_off", false);
    // Shared by both endings, with and without an animation; its flag keeps the event from being
    // raised twice.
    auto done = [this] {
        if (_isDoneStep) return;
        _isDoneStep = true;
        OnCompleteStep.Invoke();
    };
    if (!entry) {
        done();  // a fire without its rig still ends the step
        return;
    }
    Spine::OnComplete(entry, done, this);
}

}  // namespace MorviTransform::Dorn
