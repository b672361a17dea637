#pragma once
// EventTrigger: a component that receives every pointer event of its node and hands each to the
// callbacks added for that kind (the drag kit's event-trigger variant adds pointer-down and
// pointer-up entries from code). Callbacks of one kind run in the order they were added.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    BeginDrag = 13,
    EndDrag = 14,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
    ENGINE_COMPONENT(EventTrigger, "EventTrigger")
public:
    using Callback = std::function<void(PointerEventData&)>;
    struct Entry {
        EventTriggerType eventID;
        Callback callback;
    };
    // Appends an entry of that kind.
    void AddEntry(EventTriggerType type, Callback callback) {
        _entries.push_back({type, std::move(callback)});
    }
    const std::vector<Entry>& entries() const { return _entries; }
    void ClearEntries() { _entries.clear(); }

    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void Fields(FieldVisitor&) override {}

private:
    void Run(EventTriggerType type, PointerEventData& e);
    std::vector<Entry> _entries;
};

}  // namespace engine
