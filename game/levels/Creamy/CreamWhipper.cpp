/*
 * Registers the whipper as a component; dragging comes from its base.
 */
#include "game/levels/Creamy/CreamWhipper.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Creamy::CreamWhipperStep {

ENGINE_REGISTER_COMPONENT(CreamWhipper)

}  // namespace MorviTransform::Creamy::CreamWhipperStep
