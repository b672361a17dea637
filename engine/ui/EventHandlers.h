#pragma once
// Pointer event data and the handler interfaces a component implements to receive pointer
// events from the EventSystem (ENGINE-SEMANTICS §6.3):
//
//     class Knob : public engine::Component, public engine::IPointerDownHandler,
//                  public engine::IDragHandler {
//         void OnPointerDown(engine::PointerEventData& e) override { ... }
//         void OnDrag(engine::PointerEventData& e) override { Transform().SetPosition(e.position); }
//     };
//
// Only active, enabled components receive events. A handler may also be called by code with a
// default-constructed PointerEventData.

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {

class Graphic;

// One raycast hit: the graphic's node, the graphic, its layer and its place in draw order
// (higher = nearer the viewer).
struct RaycastResult {
    Ref<Node> node;
    Ref<Graphic> graphic;
    std::string layer;
    int depth = 0;
    bool valid() const { return static_cast<bool>(node); }
};

// The record of one press, from pointer-down until release. A new press gets a new record; after
// the release it is frozen. Handlers may keep the shared pointer (Shared()) to read the pointer's
// current position while it is held.
class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
public:
    int pointerId = 0;
    Vector2 position{0, 0};       // current position (screen points = world units)
    Vector2 pressPosition{0, 0};  // where the press began
    Vector2 delta{0, 0};          // movement since the previous processing of this pointer
    bool dragging = false;        // a drag began (the 10 point threshold was crossed)
    bool eligibleForClick = false;
    bool released = false;                // the finger has lifted; the record is frozen
    Ref<Node> pointerPress;               // pointer-down / up / click receiver
    Ref<Node> pointerDrag;                // drag receiver
    Ref<Node> pointerEnter;               // node under the pointer (hover)
    RaycastResult pointerPressRaycast;    // the topmost hit at the press
    RaycastResult pointerCurrentRaycast;  // the topmost hit at the latest processing
    int pressFrame = 0;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    std::shared_ptr<PointerEventData> Shared() { return weak_from_this().lock(); }
};

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
