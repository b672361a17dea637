/*
 * Registers Hammer with the engine's type registry; its drag behaviour comes from DragByInterface.
 */
#include "game/levels/Robot/Hammer.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Robot::HammerStep {

ENGINE_REGISTER_COMPONENT(Hammer)

}  // namespace MorviTransform::Robot::HammerStep
