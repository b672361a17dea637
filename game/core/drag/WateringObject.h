#pragma once
// WateringObject: the watering can of the drag-interface levels; a DragByInterface with nothing
// of its own (its steps tell it apart by type).

#include "game/core/drag/DragByInterface.h"

class WateringObject : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(WateringObject, "WateringObject")
};
