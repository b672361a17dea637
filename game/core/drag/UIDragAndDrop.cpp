/*
 * Moves an item with the pointer and restores it afterwards. A press records the return point and
 * sets _held; release and switch-off both end in PutBack, which undoes what the press changed.
 */
#include "game/core/drag/UIDragAndDrop.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(UIDragAndDrop)

void UIDragAndDrop::Fields(engine::FieldVisitor& v) {
    v.Field("IsPivotFree", IsPivotFree);
}

void UIDragAndDrop::Awake() {
    _rectTransform = &Transform();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIDragAndDrop::OnPointerDown(engine::PointerEventData& eventData) {
    if (engine::RectTransform* rt = _rectTransform.Get()) {
        engine::Vector3 world = rt->position();
        // An item at (300, 200) pressed at (280, 190) gets Offset (20, 10), which keeps the
        // grabbed point under the finger.
        Offset = {world.x - eventData.position.x, world.y - eventData.position.y};
        _initialPosition = rt->anchoredPosition();
    }
    if (engine::CanvasGroup* g = _canvasGroup.Get()) g->SetBlocksRaycasts(false);
    _held = true;
    OnPickup.Raise();
}

void UIDragAndDrop::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* rt = _rectTransform.Get();
    if (!rt) return;
    engine::Vector2 p = eventData.position;
    if (IsPivotFree) p = {p.x + Offset.x, p.y + Offset.y};
    rt->SetPosition(engine::Vector3(p.x, p.y, 0));
    engine::Vector3 world = rt->position();
    OnDragging.Raise({world.x, world.y});
}

void UIDragAndDrop::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // _held is still true here, so a handler that switches the item off triggers PutBack early;
    // the second call then changes nothing more.
    OnDrop.Raise();
    PutBack();
}

void UIDragAndDrop::OnDisable() {
    // After a normal release _held is false, so a later switch-off leaves the item where it is.
    if (_held) PutBack();
}

void UIDragAndDrop::PutBack() {
    _held = false;
    if (engine::CanvasGroup* g = _canvasGroup.Get()) g->SetBlocksRaycasts(true);
    engine::RectTransform* rt = _rectTransform.Get();
    if (!rt) return;
    engine::Vector2 p = rt->anchoredPosition();
    if (p.x != _initialPosition.x || p.y != _initialPosition.y) rt->SetAnchoredPosition(_initialPosition);
}
