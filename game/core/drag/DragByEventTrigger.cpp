/*
 * Turns an event trigger's pointer-down and pointer-up entries into a drag. A press records the
 * grab offset and starts the base class's hold loop, whose OnHold calls move the object and test
 * its colliders; OnPointerUp, called by the trigger or by OnHold, scales back and reports the end.
 * CanDrag is asked at each of these stages. _entries keeps a named copy of the listeners, from
 * which the trigger is refilled after a removal.
 */
#include "game/core/drag/DragByEventTrigger.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace RyxDrag {

ENGINE_REGISTER_COMPONENT(DragByEventTrigger)

void DragByEventTrigger::Fields(engine::FieldVisitor& v) {
    DraggableObject::Fields(v);
    v.Field("model", model);
    v.Field("scaleWhenDrag", scaleWhenDrag, 1.1f);
    v.Field("_canDrag", _canDrag, false);
    v.Field("eventTrigger", eventTrigger);
    v.Field("moveTime", moveTime, 0.2f);
    v.Field("delayTime", delayTime, 0.5f);
    v.Field("resetTime", resetTime, 0.2f);
    v.Field("initPosition", initPosition);
    v.Field("startPosition", startPosition);
    v.Field("endPosition", endPosition);
    v.Field("offset", offset);
    v.Field("_isBacktoOrigin", _isBacktoOrigin, false);
    v.Field("_isResetPosition", _isResetPosition, false);
    v.Field("canHoverUI", canHoverUI, true);
    v.Field("isDragging", isDragging, false);
    v.Field("mousePosition", mousePosition);
    v.Field("autoInitEvent", autoInitEvent, true);
    v.Field("isOffsetWithMouse", isOffsetWithMouse, false);
}

void DragByEventTrigger::Start() {
    if (autoInitEvent) InitEvent();
}

void DragByEventTrigger::OnEnable() {
    isDragging = true;
}

void DragByEventTrigger::OnDisable() {
    isDragging = false;
}

void DragByEventTrigger::InitEvent() {
    AddEvent(engine::EventTriggerType::PointerDown, "OnPointerDown",
             [this](engine::PointerEventData& e) { OnPointerDown(e); });
    AddEvent(engine::EventTriggerType::PointerUp, "OnPointerUp",
             [this](engine::PointerEventData& e) { OnPointerUp(e); });
    // OnEnable raises this flag without a press, so it is lowered here until OnPointerDown.
    isDragging = false;
}

void DragByEventTrigger::AddEvent(engine::EventTriggerType type, const std::string& name, Listener listener) {
    if (!eventTrigger) {
        engine::Log::Error("DragByEventTrigger: no event trigger on " + Path());
        return;
    }
    // The copy is stored before the listener is moved into the trigger; the other order would
    // store a moved-from one. Duplicates are not rejected: adding the same type and name twice
    // runs the listener twice, and one RemoveEvent drops both.
    _entries.push_back({type, name, listener});
    eventTrigger->AddEntry(type, std::move(listener));
}

void DragByEventTrigger::RemoveEvent(engine::EventTriggerType type, const std::string& name) {
    std::erase_if(_entries, [&](const NamedEntry& e) { return e.type == type && e.name == name; });
    RebuildEntries();
}

void DragByEventTrigger::RebuildEntries() {
    if (!eventTrigger) return;
    eventTrigger->ClearEntries();
    // Only what _entries holds is added back, so a listener that must survive a removal has to
    // come in through AddEvent.
    for (const NamedEntry& e : _entries) eventTrigger->AddEntry(e.type, e.listener);
}

void DragByEventTrigger::RemoveAllEvent() {
    DraggableObject::RemoveAllEvent();
    _entries.clear();
    if (eventTrigger) eventTrigger->ClearEntries();
}

void DragByEventTrigger::OnPointerDown(engine::PointerEventData&) {
    if (!CanDrag()) return;
    ScaleUp();
    // The offset and the flags are set before the hold loop starts, because OnHold adds the offset
    // to the pointer and ends the drag when isDragging is false.
    CalculateOffset();
    _isBacktoOrigin = true;
    _isResetPosition = false;
    isDragging = true;
    StartHoldLoop([this] { OnHold(); });
    onBeginDrag.Invoke();
}

void DragByEventTrigger::OnHold() {
    // With canHoverUI false, reaching a UI object ends the drag as a release would. OnPointerUp
    // does not read its event, so an empty one will do.
    if (!CanDrag() || !isDragging || (!canHoverUI && IsPointerOverUIObject())) {
        engine::PointerEventData none;
        OnPointerUp(none);
        return;
    }
    // Listeners run before the move, so they still see the position and mousePosition of the
    // previous step.
    onDrag.Invoke();
    mousePosition = engine::Input::mousePosition();
    engine::Log::Debugf("DragByEventTrigger pointer ({}, {})", mousePosition.x, mousePosition.y);
    // The move comes before CheckCollider, so the test uses the new place. z is forced to 0.
    Transform().SetPosition(engine::Vector3(mousePosition.x + offset.x, mousePosition.y + offset.y, 0));
    CheckCollider();
}

void DragByEventTrigger::OnPointerUp(engine::PointerEventData&) {
    if (!CanDrag()) return;
    ScaleBack();
    isDragging = false;
    onEndDrag.Invoke();
}

void DragByEventTrigger::CalculateOffset() {
    if (!isOffsetWithMouse) {
        offset = {0, 0};
        return;
    }
    // An object at (300, 200) grabbed at (310, 190) gets offset (-10, 10); with the pointer at
    // (400, 250) it then sits at (390, 260). World and pointer coordinates are mixed directly, so
    // one world unit must equal one screen pixel. With a zero offset the object's position jumps
    // to the pointer.
    engine::Vector3 p = Transform().position();
    engine::Vector2 pointer = engine::Input::mousePosition();
    offset = {p.x - pointer.x, p.y - pointer.y};
}

}  // namespace RyxDrag
