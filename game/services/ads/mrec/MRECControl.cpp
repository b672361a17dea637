/*
 * Registers the component type with the engine; it has no behaviour.
 */
#include "game/services/ads/mrec/MRECControl.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MRECControl)
