/*
 * Registers the MRECControl component with the engine and adds no behaviour.
 */
#include "game/services/MRECControl.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MRECControl)
