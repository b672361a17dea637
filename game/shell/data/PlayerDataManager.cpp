/*
 * Registers the component with the type registry under its type name.
 */
#include "game/shell/data/PlayerDataManager.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(PlayerDataManager)
