#pragma once
// MorviTransform::BaseItem::DragItemCallbacks: what the drag add-ons (DragWithScratchable,
// DragWithScratchableCustom, DragToSetAnimation, DragWithInteractable) use of the drag item on
// their object: its pick-up, drop and dragging callbacks (dragging with the item's new world
// position) and its Disable. UIDragAndDropItem provides it; an add-on finds it on its own object
// when it wakes.

#include "engine/base/Math.h"
#include "engine/core/Event.h"

namespace MorviTransform::BaseItem {

class DragItemCallbacks {
public:
    virtual ~DragItemCallbacks() = default;
    virtual engine::Event<>& PickupCallbacks() = 0;
    virtual engine::Event<>& DropCallbacks() = 0;
    virtual engine::Event<engine::Vector3>& DraggingCallbacks() = 0;
    // Stops reacting and fades out in 0.5 s, unless the item is marked not to.
    virtual void Disable() = 0;
};

}  // namespace MorviTransform::BaseItem
