/*
 * Registers the hammer, which adds nothing to its draggable base.
 */
#include "game/levels/Yellow_2/Hammer.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow_2::HammerStep {

ENGINE_REGISTER_COMPONENT(Hammer)

}  // namespace MorviTransform::Yellow_2::HammerStep
