#pragma once
// MorviTransform::Grey::PilersStep::RemoveSwordObject: the sword's handle, shown in the pliers' place;
// holding it pulls. A drag-interface tool without behaviour of its own; the step sets its callbacks and makes
// every test.

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Grey::PilersStep {

class RemoveSwordObject : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(RemoveSwordObject, "MorviTransform.Grey.PilersStep.RemoveSwordObject")
};

}  // namespace MorviTransform::Grey::PilersStep
