/*
 * Registers RecordingStep as a component type that level templates can name.
 */
#include "tests/game/core/monster/MonsterEnv.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(monstertest::RecordingStep)
