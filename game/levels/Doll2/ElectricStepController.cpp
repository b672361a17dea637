/*
 * Registers the component; its charging behaviour comes from the PlugChargeStep base.
 */
#include "game/levels/Doll2/ElectricStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Doll2::ElectricStep {

ENGINE_REGISTER_COMPONENT(ElectricStepController)

}  // namespace MorviTransform::Doll2::ElectricStep
