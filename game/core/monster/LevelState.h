#pragma once
// GrellTransform::LevelState: the states of a monster level, run one after the other by its level
// controller: Initialize, Showcase, Play, Judge, Finish.

#include "engine/core/Fields.h"

namespace GrellTransform {

enum class LevelState : int { None = 0, Initialize = 1, Showcase = 2, Play = 3, Judge = 4, Finish = 5 };

}  // namespace GrellTransform

ENGINE_ENUM(GrellTransform::LevelState, {"None", 0}, {"Initialize", 1}, {"Showcase", 2}, {"Play", 3},
            {"Judge", 4}, {"Finish", 5});
