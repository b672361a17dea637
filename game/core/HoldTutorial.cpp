/*
 * Registers the HoldTutorial component with the engine's type registry and defines no behaviour
 * itself.
 */
#include "game/core/HoldTutorial.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MorviTransform::HoldTutorial)
