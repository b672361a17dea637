/*
 * Registers the component whose node PlayLevel uses as the level's parent.
 */
#include "game/shell/flow/GameplayCanvas.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(GameplayCanvas)
