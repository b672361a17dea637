#pragma once
// DragDropController: lets one pointer pick its object up. On pointer-down the object's pivot
// jumps under the finger and PickedUp is raised; while dragged it follows the finger; on release
// it jumps back to its rest position (when _isBackToDefaultPos) and Dropped is raised. Only the
// pointer that picked the object up moves or drops it; a second finger changes nothing. Pointer
// positions are screen points, written directly as world positions (screen-space canvas).
//
// The rest position is recorded when the controller is switched on (SetActive(true)); switching
// it off forgets the holding pointer without raising Dropped and without moving the object.

#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

class DragDropController : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
    ENGINE_COMPONENT(DragDropController, "DragDropController")
public:
    engine::Event<> PickedUp;
    engine::Event<> Dropped;

    void Fields(engine::FieldVisitor& v) override;

    void SetActive(bool isActive);
    void BackToDefaultPosition();
    engine::Vector3 DefaultPosition() const { return _defaultPosition; }
    bool IsEnable() const { return _isEnable; }
    // Whether a pointer holds the object now.
    bool IsHeld() const { return _currentEventKey != nullptr; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    bool IsHolder(const engine::PointerEventData& eventData) const;
    void MoveTo(engine::Vector2 screenPosition);

    bool _isBackToDefaultPos = true;
    bool _isEnable = true;
    // The press record of the holding pointer; a new press always gets a new record.
    std::shared_ptr<engine::PointerEventData> _currentEventData;
    const engine::PointerEventData* _currentEventKey = nullptr;
    engine::Vector3 _defaultPosition{0, 0, 0};
};
