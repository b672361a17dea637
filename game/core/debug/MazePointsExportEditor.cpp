/*
 * Registers an empty marker component so that it can be found by type.
 */
#include "game/core/debug/MazePointsExportEditor.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MazePointsExportEditor)
