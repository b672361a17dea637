#pragma once
// MorviTransform::BaseItem::UIDragAndDropItem: a draggable user-interface item (on an object with
// a canvas group) with a no-drag switch, a return point and editor-wired click and drop lists.
//
//   press    ignored while no-drag is on; OnClickItem; the first accepted press stores the
//            anchored position as the return point (for the item's lifetime); the item stops
//            blocking raycasts (targets under it get the pointer); OnPickup.
//   drag     ignored while no-drag is on; the item's world position becomes the pointer's (plus
//            Offset when IsPivotFree), then OnDragging(world x, y).
//   release  ignored while no-drag is on; OnDropItem, then OnDrop (the item still at the drop
//            point); raycasts blocked again; unless _isDontBackPosition, a 0.2 s local move back
//            to the return point when the item is not already there.
//
// Pointer positions are screen pixels written as world positions (screen-space canvas). The
// pointer handlers may be called from code with empty event data: a release then drops the item
// as a real one does.
//
// The drag add-ons (DragWithScratchableCustom and the others) use the item through
// DragItemCallbacks: its pick-up and drop callbacks, its dragging callback with the world position
// as a 3D point (raised right after OnDragging) and Disable.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/drag/DragItemCallbacks.h"

namespace MorviTransform::BaseItem {

class UIDragAndDropItem : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler,
                          public DragItemCallbacks {
    ENGINE_COMPONENT(UIDragAndDropItem, "MorviTransform.BaseItem.UIDragAndDropItem")
public:
    static constexpr float kReturnDuration = 0.2f;
    static constexpr float kFadeDuration = 0.5f;

    engine::EventList<> OnClickItem;
    engine::EventList<> OnDropItem;
    engine::Event<engine::Vector2> OnDragging;
    engine::Event<> OnPickup;
    engine::Event<> OnDrop;
    bool IsPivotFree = false;
    engine::Vector2 Offset{0, 0};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    void SetCanDrag();
    void SetDontDrag();
    void SetDontCanDrag(bool value) { _isDontCanDrag = value; }
    // Before the first press this is replaced by the item's position at that press.
    void SetInitPosition(engine::Vector2 position) { _initialPosition = position; }
    void ResetPosition();
    void SetDefaultPosition();
    void Disable() override;

    engine::Event<>& PickupCallbacks() override { return OnPickup; }
    engine::Event<>& DropCallbacks() override { return OnDrop; }
    engine::Event<engine::Vector3>& DraggingCallbacks() override { return _draggingCallbacks; }

    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    engine::Vector2 InitialPosition() const { return _initialPosition; }
    bool IsDontCanDrag() const { return _isDontCanDrag; }

private:
    bool _isDontBackPosition = false;
    bool _isDontCanDrag = false;
    bool _isNotDisable = false;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Vector2 _initialPosition{0, 0};
    bool _isInit = false;
    engine::Event<engine::Vector3> _draggingCallbacks;
};

}  // namespace MorviTransform::BaseItem
