/*
 * Registers the plug; its behaviour is inherited from the Robot class.
 */
#include "game/levels/Doll2/Plug.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Doll2::ElectricStep {

ENGINE_REGISTER_COMPONENT(Plug)

}  // namespace MorviTransform::Doll2::ElectricStep
