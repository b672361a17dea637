/*
 * Registers the pencil with the engine's type registry; its behaviour comes from DragByInterface.
 */
#include "game/levels/Creamy/Pencil.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Creamy::PencilStep {

ENGINE_REGISTER_COMPONENT(Pencil)

}  // namespace MorviTransform::Creamy::PencilStep
