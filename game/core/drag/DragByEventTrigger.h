#pragma once
// RyxDrag::DragByEventTrigger: the twin of DragByInterface that takes its presses from an
// event-trigger component instead of the pointer notifications. No level creates or configures
// it; it is kept for templates. With autoInitEvent (the default) it adds a pointer-down and a
// pointer-up entry to the trigger when it starts. Its hold pass follows the primary pointer
// rather than a press record and tests only canHoverUI. Each pass writes the pointer position to
// the log at debug level (a trace, not a fault). moveTime, delayTime, initPosition,
// startPosition and endPosition are kept for templates and not read.
//
// Entries are named when added (AddEvent); RemoveEvent drops the entries of one kind with that
// name, RemoveAllEvent every entry of the trigger.

#include <string>
#include <vector>

#include "engine/ui/EventTrigger.h"
#include "game/core/drag/DraggableObject.h"

namespace RyxDrag {

class DragByEventTrigger : public DraggableObject {
    ENGINE_COMPONENT(DragByEventTrigger, "RyxDrag.DragByEventTrigger")
public:
    using Listener = engine::EventTrigger::Callback;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitEvent();
    void AddEvent(engine::EventTriggerType type, const std::string& name, Listener listener);
    void RemoveEvent(engine::EventTriggerType type, const std::string& name);
    void RemoveAllEvent() override;

    void OnPointerDown(engine::PointerEventData& eventData);
    void OnPointerUp(engine::PointerEventData& eventData);
    virtual void OnHold();
    virtual void CalculateOffset();

private:
    struct NamedEntry {
        engine::EventTriggerType type;
        std::string name;
        Listener listener;
    };
    void RebuildEntries();

    engine::Ref<engine::EventTrigger> eventTrigger;
    float moveTime = 0.2f;
    float delayTime = 0.5f;
    engine::Vector3 initPosition{0, 0, 0};
    engine::Vector3 startPosition{0, 0, 0};
    engine::Vector3 endPosition{0, 0, 0};
    bool autoInitEvent = true;
    std::vector<NamedEntry> _entries;
};

}  // namespace RyxDrag
