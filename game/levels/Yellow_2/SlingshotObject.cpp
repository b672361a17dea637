/*
 * Registers SlingshotObject as an engine component; press and drag handling come from
 * DragByInterface.
 */
#include "game/levels/Yellow_2/SlingshotObject.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow_2::SlingshotStep {

ENGINE_REGISTER_COMPONENT(SlingshotObject)

}  // namespace MorviTransform::Yellow_2::SlingshotStep
