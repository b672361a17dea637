/*
 * Registers the right-eye step; EyeDropStep supplies the behaviour.
 */
#include "game/levels/MrTomato/MrTomatoStepEyeDropsRight.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MrTomatoStepEyeDropsRight)
