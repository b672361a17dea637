/*
 * Registers the pad's component type; its dragging comes from the base.
 */
#include "game/levels/Grey/ScouringPad.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Grey::SoapStep {

ENGINE_REGISTER_COMPONENT(ScouringPad)

}  // namespace MorviTransform::Grey::SoapStep
