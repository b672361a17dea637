/*
 * Registers the clipper component, which adds nothing to the inherited drag behaviour.
 */
#include "game/levels/Green/Clipper.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Green::ClipperStep {

ENGINE_REGISTER_COMPONENT(Clipper)

}  // namespace MorviTransform::Green::ClipperStep
