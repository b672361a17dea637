/*
 * Moves a UI item with the pointer and sends it home on release. The press handler has to run
 * first, because it records the grip and the home position that the drag and release handlers
 * read. Press and drag both convert the pointer through LocalPoint, so the two measurements share
 * one space.
 */
#include "game/levels/Blue/UIDragAndDropFlip.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

ENGINE_REGISTER_COMPONENT(UIDragAndDropFlip)

void UIDragAndDropFlip::Fields(engine::FieldVisitor& v) {
    v.Field("OnClickItem", OnClickItem);
    v.Field("OnDropItem", OnDropItem);
    v.Field("_isDontBackPosition", _isDontBackPosition);
    v.Field("_isDontCanDrag", _isDontCanDrag);
    v.Field("_isNotDisable", _isNotDisable);
    v.Field("DragReference", DragReference);
    v.Method("SetCanDrag", &UIDragAndDropFlip::SetCanDrag);
    v.Method("Disable", &UIDragAndDropFlip::Disable);
}

void UIDragAndDropFlip::Awake() {
    _rectTransform = &Transform();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

engine::RectTransform* UIDragAndDropFlip::Reference() const {
    if (DragReference) return DragReference.Get();
    engine::Node* parent = GetNode().Parent();
    // With neither a reference nor a parent this is null, and LocalPoint then returns the screen
    // point unchanged.
    return parent ? &parent->Transform() : nullptr;
}

engine::Vector2 UIDragAndDropFlip::LocalPoint(engine::Vector2 screen) const {
    engine::RectTransform* reference = Reference();
    return reference ? reference->InverseTransformPoint(screen) : screen;
}

void UIDragAndDropFlip::OnPointerDown(engine::PointerEventData& eventData) {
    if (_isDontCanDrag) return;
    OnClickItem.Invoke();
    engine::RectTransform* rt = _rectTransform.Get();
    // Recorded once, so grabbing the item again halfway through its return does not make that
    // midpoint the new home.
    if (!_isInit && rt) {
        _initialPosition = rt->anchoredPosition();
        _isInit = true;
    }
    // Where the item was grabbed, relative to its own position: taken away at every drag, so the
    // item keeps that grip instead of jumping its anchor onto the pointer.
    if (rt) {
        const engine::Vector2 local = LocalPoint(eventData.position);
        const engine::Vector2 anchored = rt->anchoredPosition();
        // Pointer at local (120, 50) and item at (100, 40) give (20, 10); a drag to local (150,
        // 60) then puts the item at (130, 50).
        _offset = {local.x - anchored.x, local.y - anchored.y};
    }
    if (engine::CanvasGroup* g = _canvasGroup.Get()) g->SetBlocksRaycasts(false);
    OnPickup.Raise();
}

void UIDragAndDropFlip::OnDrag(engine::PointerEventData& eventData) {
    if (_isDontCanDrag) return;
    engine::RectTransform* rt = _rectTransform.Get();
    if (!rt) return;
    const engine::Vector2 local = LocalPoint(eventData.position);
    const engine::Vector2 anchored{local.x - _offset.x, local.y - _offset.y};
    rt->SetAnchoredPosition(anchored);
    OnDragging.Raise(anchored);
}

void UIDragAndDropFlip::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (_isDontCanDrag) return;
    // Both drop events run before the position is read, so a listener that moves the item changes
    // what the return check below sees.
    OnDropItem.Invoke();
    OnDrop.Raise();
    if (engine::CanvasGroup* g = _canvasGroup.Get()) g->SetBlocksRaycasts(true);
    engine::RectTransform* rt = _rectTransform.Get();
    if (_isDontBackPosition || !rt) return;
    const engine::Vector2 p = rt->anchoredPosition();
    const float dx = p.x - _initialPosition.x, dy = p.y - _initialPosition.y;
    // Compares squared distance, which needs no square root: 1e-10 means 0.00001 units, and
    // anything closer to home starts no tween.
    if (dx * dx + dy * dy < 1e-10f) return;
    engine::Tween::LocalMove(rt, engine::Vector3(_initialPosition.x, _initialPosition.y, 0), kReturnDuration);
}

void UIDragAndDropFlip::Disable() {
    // Makes the whole call do nothing: the item stays draggable as well as visible.
    if (_isNotDisable) return;
    _isDontCanDrag = true;
    if (engine::CanvasGroup* g = _canvasGroup.Get()) {
        g->SetInteractable(false);
        engine::Tween::Fade(g, 0, kFadeDuration);
    }
}
