/*
 * Registers the right-eye step; the base supplies its behaviour.
 */
#include "game/levels/Sheep/SheepStepRightEye.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(SheepStepRightEye)
