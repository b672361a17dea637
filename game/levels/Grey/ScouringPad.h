#pragma once
// MorviTransform::Grey::SoapStep::ScouringPad: the scouring pad that places the soap. A drag-interface tool
// without behaviour of its own; the step sets its callbacks and makes every test.

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Grey::SoapStep {

class ScouringPad : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(ScouringPad, "MorviTransform.Grey.SoapStep.ScouringPad")
};

}  // namespace MorviTransform::Grey::SoapStep
