#pragma once
// MorviTransform::Yellow::IronStep::Iron: the iron of the iron step. A drag-interface tool
// without behaviour of its own; the step sets its callbacks and makes every test.

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow::IronStep {

class Iron : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Iron, "MorviTransform.Yellow.IronStep.Iron")
};

}  // namespace MorviTransform::Yellow::IronStep
