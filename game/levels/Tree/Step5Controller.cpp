/*
 * Registers the component type whose behaviour is inherited from CandleSweepStep.
 */
#include "game/levels/Tree/Step5Controller.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::TreeLevel {

ENGINE_REGISTER_COMPONENT(Step5Controller)

}  // namespace MorviTransform::TreeLevel
