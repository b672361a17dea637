/*
 * Registers the pen component; its behaviour comes from the drag base class.
 */
#include "game/levels/Yellow/Print3D.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow::Print3dStep {

ENGINE_REGISTER_COMPONENT(Print3D)

}  // namespace MorviTransform::Yellow::Print3dStep
