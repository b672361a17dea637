/*
 * Registers the hold object's component; its behaviour comes from the drag base class.
 */
#include "game/levels/Yellow/PrintingObject.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow::Print3dStep {

ENGINE_REGISTER_COMPONENT(PrintingObject)

}  // namespace MorviTransform::Yellow::Print3dStep
