#pragma once
// MorviTransform::Doll2::ElectricStep::Plug: the plug of the Doll2 electric step (the Robot's
// plug in this level's name); _goHead is its head, hidden once it is in the port.

#include "game/levels/Robot/Plug.h"

namespace MorviTransform::Doll2::ElectricStep {

class Plug : public Robot::ElectricStep::Plug {
    ENGINE_COMPONENT(Plug, "MorviTransform.Doll2.ElectricStep.Plug")
};

}  // namespace MorviTransform::Doll2::ElectricStep
