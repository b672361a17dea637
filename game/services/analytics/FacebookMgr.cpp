/*
 * Registers an empty component type and adds no behaviour.
 */
#include "game/services/analytics/FacebookMgr.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(FacebookMgr)
