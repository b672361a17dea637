/*
 * Registers the Hat pliers component, whose class adds no methods itself.
 */
#include "game/levels/Hat/PliersStepController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Hat {

ENGINE_REGISTER_COMPONENT(PliersStepController)

}  // namespace MorviTransform::Hat
