/*
 * Registers the Pliers component, which takes its behaviour from DragByInterface.
 */
#include "game/levels/Grey/Pliers.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Grey::PilersStep {

ENGINE_REGISTER_COMPONENT(Pliers)

}  // namespace MorviTransform::Grey::PilersStep
