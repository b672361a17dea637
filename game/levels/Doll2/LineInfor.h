#pragma once
// MorviTransform::Doll2::PliersStep::LineInfor: one loose wire of the Doll2 pliers step: the
// carried wire-and-plug step's record (LineHandler, RectPlugDestination, CircleTutorial) with the
// ring on the wire (CircleInLine, shown when the pliers arrive) and its spark (Thunder); both
// hide when the wire is picked up.

#include "game/core/dragface/WireCarryStep.h"

namespace MorviTransform::Doll2::PliersStep {

using LineInfor = MorviTransform::WireEnd;

}  // namespace MorviTransform::Doll2::PliersStep
