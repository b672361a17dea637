#pragma once
// MoveDirection: the direction of travel of a slide (ItemHelper.PlayMoveInAnimation /
// PlayMoveOutAnimation). Values as stored in template data.

#include "engine/core/Fields.h"

enum class MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

ENGINE_ENUM(MoveDirection, {"Up", 0}, {"Down", 1}, {"Left", 2}, {"Right", 3});
