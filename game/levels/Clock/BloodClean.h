#pragma once
// BloodClean: the Clock towel's progress listener (the StainProgress shape): the alpha of _stains,
// the clean face drawn over the stained one, follows the towel's mean wiped fraction and is full
// once the fraction reaches the done threshold.

#include "game/core/companion/WipeStep.h"

class BloodClean : public StainProgress {
    ENGINE_COMPONENT(BloodClean, "BloodClean")
};
