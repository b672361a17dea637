/*
 * Registers the left-eye step, whose behaviour comes from EyeDropStep.
 */
#include "game/levels/MrTomato/MrTomatoStepEyeDropsLeft.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MrTomatoStepEyeDropsLeft)
