/*
 * Registers the component type; its methods are defined inline in the header.
 */
#include "game/core/scratch/ScratchWithDraggable.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Parvik::custom::ScratchWithDraggable)
