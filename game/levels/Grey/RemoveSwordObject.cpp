/*
 * Registers the component type with the engine; its dragging is all inherited.
 */
#include "game/levels/Grey/RemoveSwordObject.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Grey::PilersStep {

ENGINE_REGISTER_COMPONENT(RemoveSwordObject)

}  // namespace MorviTransform::Grey::PilersStep
