/*
 * Checks one wire end against the pliers' tip and then against its destination on each drag
 * movement. The tip check gives feedback, and the destination check finishes the wire.
 * _isInteractable belongs to one wire and is final, while the static touch flag is shared, so
 * wires take turns with the sound and vibration.
 */
#include "game/levels/PC/WireInteractable.h"

#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(WireInteractable)

bool WireInteractable::_isPlaySoundInteracTable = false;
// A static member outlives the wire objects, so it is also registered to be cleared on a static
// reset.
static engine::StaticResetRegistrar resetWireInteractable([] {
    WireInteractable::_isPlaySoundInteracTable = false;
});

void WireInteractable::Fields(engine::FieldVisitor& v) {
    v.Field("OnInteracHeadPlires", OnInteracHeadPlires);
    v.Field("OnInteractable", OnInteractable);
    v.Field("_index", _index);
    v.Field("_circleTutoral", _circleTutoral);
    v.Field("_lineTransform", _lineTransform);
    v.Field("_pliersItem", _pliersItem);
    v.Field("_headPliers", _headPliers);
    v.Field("_interactable", _interactable);
    v.Field("_soundInterac", _soundInterac);
}

void WireInteractable::Awake() {
    // A new level's wires start with no touch played.
    _isPlaySoundInteracTable = false;
}

void WireInteractable::Start() {
    _rectTransform = &Transform();
    if (_pliersItem) _pliersItem->OnDragging.Add(this, &WireInteractable::OnDragItem);
}

void WireInteractable::OnDisable() {
    GetNode().SetActive(false);
}

void WireInteractable::OnDragItem(engine::Vector2) {
    if (_isInteractable) return;
    if (_lineTransform) _lineTransform->SetAsLastSibling();
    if (ItemHelper::IsOverlapping(_rectTransform.Get(), _headPliers.Get(), true)) {
        // Raised on every movement that overlaps the tip; only the effects below are limited by
        // the shared flag.
        OnInteracHeadPlires.Invoke(_index);
        if (!_isPlaySoundInteracTable) {
            if (_circleTutoral) _circleTutoral->SetActive(false);
            _isPlaySoundInteracTable = true;
            if (_soundInterac) _soundInterac->Play();
            Companion::Vibrate(kVibration);
        }
    }
    if (ItemHelper::IsOverlapping(_rectTransform.Get(), _interactable.Get(), true)) {
        // Clearing the shared flag lets the next wire's first touch give its feedback again.
        _isPlaySoundInteracTable = false;
        // Set before the event is raised, so a further drag movement returns at the top and the
        // wire cannot finish twice.
        _isInteractable = true;
        OnInteractable.Invoke();
        if (_lineTransform) _lineTransform->SetAsFirstSibling();
        Companion::Vibrate(kVibration);
    }
}
