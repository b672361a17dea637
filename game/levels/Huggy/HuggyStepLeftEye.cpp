/*
 * Registers the component; its behaviour comes from EyeDropStep.
 */
#include "game/levels/Huggy/HuggyStepLeftEye.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(HuggyStepLeftEye)
