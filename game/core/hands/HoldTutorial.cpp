/*
 * Makes the marker type known to the engine's type registry.
 */
#include "game/core/hands/HoldTutorial.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MorviTransform::HoldTutorial)
