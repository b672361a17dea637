/*
 * Registers the pliers; their behaviour is inherited from the Robot class.
 */
#include "game/levels/Doll2/Pliers.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Doll2::PliersStep {

ENGINE_REGISTER_COMPONENT(Pliers)

}  // namespace MorviTransform::Doll2::PliersStep
