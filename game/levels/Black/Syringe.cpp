/*
 * Connects the drag item's pick and drop to the tilting inherited from TriggerTool, and sets that
 * tilt's angle and timings in the constructor.
 */
#include "game/levels/Black/Syringe.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Syringe)

Syringe::Syringe() {
    _pickAngle = kPickAngle;
    _pickDuration = kPickDuration;
    _dropDuration = kDropDuration;
}

void Syringe::Fields(engine::FieldVisitor& v) {
    TriggerTool::Fields(v);
    v.Field("_dragAndDropItem", _dragItem);
    v.Field("_initPosition", _initPosition);
}

void Syringe::Start() {
    // This stands before the subscription check, so the return position is written even when the
    // listeners are already in place.
    if (_dragItem && _initPosition) _dragItem->SetInitPosition(_initPosition->anchoredPosition());
    if (!_dragItem || _subscribed) return;
    _subscribed = true;
    // The handlers are TriggerTool members, so the listener is passed as that type; OnDisable
    // names the same pair to remove them.
    _dragItem->OnClickItem.AddListener(static_cast<TriggerTool*>(this), &TriggerTool::OnPickItem);
    _dragItem->OnDropItem.AddListener(static_cast<TriggerTool*>(this), &TriggerTool::OnDropItem);
}

void Syringe::OnDisable() {
    if (!_dragItem || !_subscribed) return;
    _subscribed = false;
    _dragItem->OnClickItem.RemoveListener(static_cast<TriggerTool*>(this), &TriggerTool::OnPickItem);
    _dragItem->OnDropItem.RemoveListener(static_cast<TriggerTool*>(this), &TriggerTool::OnDropItem);
}
