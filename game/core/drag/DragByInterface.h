#pragma once
// RyxDrag::DragByInterface: the drag component of the drag-interface tools, driven by the pointer
// notifications of the UI event system for its object (see DraggableObject for the press,
// hold, release and return-home rules).
//
// Hold pass (OnHold), every frame while held: when dragging is off, or the hold ended, or (with
// canHoverUI off) the pointer is over a "UI"-layer object, the pass calls the release handler
// instead (ignored while dragging is off); otherwise onDrag, then the object's world position
// becomes the pointer's screen position plus the grab offset (z 0), then CheckCollider. The
// pointer is the press record; the event system keeps its position current while the finger
// moves (and frozen after it lifts).

#include <memory>

#include "engine/ui/EventHandlers.h"
#include "game/core/drag/DraggableObject.h"

namespace RyxDrag {

class DragByInterface : public DraggableObject,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
    ENGINE_COMPONENT(DragByInterface, "RyxDrag.DragByInterface")
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    virtual void OnHold(engine::PointerEventData& pointer);
    void OnPointerUp(engine::PointerEventData& eventData) override;
    virtual void CalculateOffset(engine::PointerEventData& pointer);

private:
    // The press record the hold follows (kept alive while the loop runs).
    std::shared_ptr<engine::PointerEventData> _pointer;
};

}  // namespace RyxDrag
