/*
 * Registers the popup type; its behaviour comes from the popup base.
 */
#include "game/shell/popups/PopupLoadAds.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(PopupLoadAds)
