/*
 * Registers the controller type that the Amanda template's root uses.
 */
#include "game/core/monster/AmandaLevelController.h"

#include "engine/core/TypeRegistry.h"

namespace GrellTransform {

ENGINE_REGISTER_COMPONENT(AmandaLevelController)

}  // namespace GrellTransform
