/*
 * Lets a single press record own the object from pointer-down to release. The down handler stores
 * the record's address, and the drag and up handlers act only when they are given that same
 * record. Switching the controller on or off with SetActive decides whether the handlers respond
 * at all and which position a release returns to.
 */
#include "game/core/drag/DragDropController.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(DragDropController)

void DragDropController::Fields(engine::FieldVisitor& v) {
    v.Field("_isBackToDefaultPos", _isBackToDefaultPos, true);
}

void DragDropController::SetActive(bool isActive) {
    _isEnable = isActive;
    if (isActive) {
        _defaultPosition = Transform().position();
    } else {
        _currentEventData.reset();
        _currentEventKey = nullptr;
    }
}

void DragDropController::BackToDefaultPosition() {
    Transform().SetPosition(_defaultPosition);
}

bool DragDropController::IsHolder(const engine::PointerEventData& eventData) const {
    return _currentEventKey != nullptr && _currentEventKey == &eventData;
}

void DragDropController::MoveTo(engine::Vector2 screenPosition) {
    Transform().SetPosition(engine::Vector3(screenPosition.x, screenPosition.y, 0));
}

void DragDropController::OnPointerDown(engine::PointerEventData& eventData) {
    // A press during another pointer's hold is dropped here, so it cannot take over.
    if (!_isEnable || _currentEventKey) return;
    // Keep the record alive while it holds the object, so its address can never be reused by
    // another press in the meantime.
    _currentEventData = eventData.Shared();
    // Identity rests on this address, so the holder is known even when Shared() gives no owner.
    _currentEventKey = &eventData;
    MoveTo(eventData.position);
    PickedUp.Raise();
}

void DragDropController::OnDrag(engine::PointerEventData& eventData) {
    if (!_isEnable || !IsHolder(eventData)) return;
    MoveTo(eventData.position);
}

void DragDropController::OnPointerUp(engine::PointerEventData& eventData) {
    if (!_isEnable || !IsHolder(eventData)) return;
    _currentEventData.reset();
    _currentEventKey = nullptr;
    // The hold is already cleared and the object moved, so Dropped listeners see IsHeld() false
    // and the final position.
    if (_isBackToDefaultPos) BackToDefaultPosition();
    Dropped.Raise();
}
