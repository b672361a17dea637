#pragma once
// MorviTransform::Robot::PliersStep::LineInfor: one loose wire of the pliers step (the wire, the
// place its end belongs, the ring marking that place): the carried wire-and-plug step's record.

#include "game/core/dragface/WireCarryStep.h"

namespace MorviTransform::Robot::PliersStep {

using LineInfor = MorviTransform::WireEnd;

}  // namespace MorviTransform::Robot::PliersStep
