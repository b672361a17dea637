#pragma once
// MorviTransform::Grey::PilersStep::Pliers: the pliers that grip the sword's handle. A drag-interface tool
// without behaviour of its own; the step sets its callbacks and makes every test.

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Grey::PilersStep {

class Pliers : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Pliers, "MorviTransform.Grey.PilersStep.Pliers")
};

}  // namespace MorviTransform::Grey::PilersStep
