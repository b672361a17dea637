#pragma once
// MorviTransform::Yellow::Print3dStep::PrintingObject: the hold object shown in the pen's place once the pen
// reaches the wound; holding it prints. A drag-interface tool without behaviour of its own; the step sets its
// callbacks and makes every test.

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow::Print3dStep {

class PrintingObject : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(PrintingObject, "MorviTransform.Yellow.Print3dStep.PrintingObject")
};

}  // namespace MorviTransform::Yellow::Print3dStep
