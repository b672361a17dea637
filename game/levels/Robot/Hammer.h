#pragma once
// MorviTransform::Robot::HammerStep::Hammer: the hammer of the hammer step (no drag behaviour of
// its own; the step makes every test).

#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Robot::HammerStep {

class Hammer : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Hammer, "MorviTransform.Robot.HammerStep.Hammer")
};

}  // namespace MorviTransform::Robot::HammerStep
