/*
 * Registers the electric step's component; its behaviour comes from the PlugChargeStep template.
 */
#include "game/levels/Robot/ElectricStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Robot::ElectricStep {

ENGINE_REGISTER_COMPONENT(ElectricStepController)

}  // namespace MorviTransform::Robot::ElectricStep
