/*
 * Only registers the component type; its behaviour comes from the base class.
 */
#include "game/core/drag/WateringObject.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(WateringObject)
