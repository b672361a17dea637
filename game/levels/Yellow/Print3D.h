#pragma once
// MorviTransform::Yellow::Print3dStep::Print3D: the 3D pen the pen step slides in. A drag-interface tool
// without behaviour of its own; the step sets its callbacks and makes every test.

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow::Print3dStep {

class Print3D : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Print3D, "MorviTransform.Yellow.Print3dStep.Print3D")
};

}  // namespace MorviTransform::Yellow::Print3dStep
