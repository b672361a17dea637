/*
 * Registers the GameplayCanvas component type with the engine.
 */
#include "game/shell/GameplayCanvas.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(GameplayCanvas)
