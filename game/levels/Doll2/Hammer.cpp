/*
 * Registers the hammer, which adds nothing to its drag base.
 */
#include "game/levels/Doll2/Hammer.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Doll2::HammerStep {

ENGINE_REGISTER_COMPONENT(Hammer)

}  // namespace MorviTransform::Doll2::HammerStep
