/*
 * Registers the towel component, which adds nothing to the inherited drag behaviour.
 */
#include "game/levels/Green/Towel.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Green::TowelStep {

ENGINE_REGISTER_COMPONENT(Towel)

}  // namespace MorviTransform::Green::TowelStep
