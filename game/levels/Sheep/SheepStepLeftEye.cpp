/*
 * Registers the left-eye step; its behaviour comes from the shared magnifying-glass base.
 */
#include "game/levels/Sheep/SheepStepLeftEye.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(SheepStepLeftEye)
