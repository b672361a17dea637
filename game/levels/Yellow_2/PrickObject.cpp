/*
 * Registers PrickObject as an engine component; press handling comes from DragByInterface.
 */
#include "game/levels/Yellow_2/PrickObject.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow_2::SyringeStep {

ENGINE_REGISTER_COMPONENT(PrickObject)

}  // namespace MorviTransform::Yellow_2::SyringeStep
