#pragma once
// MorviTransform::Doll2::PliersStep::Pliers: the pliers of the Doll2 wire step, the Robot's
// pliers in this level's name: _rectPliersHead is the jaws' hit rectangle; ClosePliers turns both
// jaws to 0 degrees, OpenPliers the left one to -10 and the right one to 10, each in 0.2 s.

#include "game/levels/Robot/Pliers.h"

namespace MorviTransform::Doll2::PliersStep {

class Pliers : public Robot::PliersStep::Pliers {
    ENGINE_COMPONENT(Pliers, "MorviTransform.Doll2.PliersStep.Pliers")
};

}  // namespace MorviTransform::Doll2::PliersStep
