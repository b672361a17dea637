/*
 * Registers BloodClean as a component; its behaviour is inherited from StainProgress.
 */
#include "game/levels/Clock/BloodClean.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(BloodClean)
