/*
 * Registers the listener component; its behaviour sits inline in the header.
 */
#include "game/services/ads/native/NativeListener.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(NativeListener)
