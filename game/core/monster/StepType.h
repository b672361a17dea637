#pragma once
// StepType: how a monster step begins. None: at once when the level reaches it; Tool: when its
// tool-bar slot is tapped; Ads: when the offered rewarded video is watched (refusing fails it).

#include "engine/core/Fields.h"

enum class StepType : int { None = 0, Tool = 1, Ads = 2 };

ENGINE_ENUM(StepType, {"None", 0}, {"Tool", 1}, {"Ads", 2});
