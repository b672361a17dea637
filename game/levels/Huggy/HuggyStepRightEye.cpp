/*
 * Registers the component; its behaviour comes from EyeDropStep.
 */
#include "game/levels/Huggy/HuggyStepRightEye.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(HuggyStepRightEye)
