/*
 * Turns a press into a hold that follows the pointer every frame, and a release into its end. The
 * press handler scales the object, fixes the grab offset and gives the base class's hold loop a
 * closure over the press record; the loop then calls OnHold while isDragging stays true. OnHold
 * ends a hold by calling the release handler itself, so both routes share one cleanup.
 */
#include "game/core/drag/DragByInterface.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"

namespace RyxDrag {

ENGINE_REGISTER_COMPONENT(DragByInterface)

void DragByInterface::Fields(engine::FieldVisitor& v) {
    DraggableObject::Fields(v);
    v.Field("model", model);
    v.Field("scaleWhenDrag", scaleWhenDrag, 1.1f);
    v.Field("_canDrag", _canDrag, false);
    v.Field("resetTime", resetTime, 0.2f);
    v.Field("offset", offset);
    v.Field("_isBacktoOrigin", _isBacktoOrigin, false);
    v.Field("_isResetPosition", _isResetPosition, false);
    v.Field("canHoverUI", canHoverUI, true);
    v.Field("isDragging", isDragging, false);
    v.Field("mousePosition", mousePosition);
    v.Field("isOffsetWithMouse", isOffsetWithMouse, false);
}

// Enabling sets the flag only; it starts no hold.
void DragByInterface::OnEnable() {
    isDragging = true;
}

void DragByInterface::OnDisable() {
    isDragging = false;
}

void DragByInterface::OnPointerDown(engine::PointerEventData& eventData) {
    if (!CanDrag()) return;
    ScaleUp();
    CalculateOffset(eventData);
    // Marks the enlargement as owed to ScaleBack and allows one new return home for this press.
    _isBacktoOrigin = true;
    _isResetPosition = false;
    isDragging = true;
    // A code-made record (no event system behind it) has no shared owner; hold a copy then.
    _pointer = eventData.Shared();
    if (!_pointer) _pointer = std::make_shared<engine::PointerEventData>(eventData);
    // The closure owns its own reference, so OnHold's record stays alive even if _pointer is
    // replaced meanwhile.
    std::shared_ptr<engine::PointerEventData> pointer = _pointer;
    StartHoldLoop([this, pointer] { OnHold(*pointer); });
    onBeginDrag.Invoke();
}

void DragByInterface::OnHold(engine::PointerEventData& pointer) {
    if (!CanDrag() || !isDragging || (!canHoverUI && IsPointerOverUIObject())) {
        OnPointerUp(pointer);
        return;
    }
    onDrag.Invoke();
    mousePosition = pointer.position;
    Transform().SetPosition(engine::Vector3(mousePosition.x + offset.x, mousePosition.y + offset.y, 0));
    CheckCollider();
}

void DragByInterface::OnPointerUp(engine::PointerEventData&) {
    if (!CanDrag()) return;
    ScaleBack();
    isDragging = false;
    onEndDrag.Invoke();
}

void DragByInterface::CalculateOffset(engine::PointerEventData& pointer) {
    if (!isOffsetWithMouse) {
        offset = {0, 0};
        return;
    }
    // An object at x 300 pressed at x 280 gets offset 20, so a pointer at 400 later puts it at
    // 420.
    engine::Vector3 p = Transform().position();
    offset = {p.x - pointer.position.x, p.y - pointer.position.y};
}

}  // namespace RyxDrag
