/*
 * Registers the PopupLoadAds component with the engine and adds no behaviour.
 */
#include "game/services/PopupLoadAds.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(PopupLoadAds)
