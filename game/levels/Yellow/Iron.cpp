/*
 * Registers the iron component; its behaviour comes from the drag base class.
 */
#include "game/levels/Yellow/Iron.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow::IronStep {

ENGINE_REGISTER_COMPONENT(Iron)

}  // namespace MorviTransform::Yellow::IronStep
