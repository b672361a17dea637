#pragma once
// MrTomatoStepEyeDropsLeft: the eye drop for MrTomato's left eye: the bar jumps to 50 at the tap (EyeDropStep
// gives the shape).

#include "game/core/monster/EyeDropStep.h"

class MrTomatoStepEyeDropsLeft : public EyeDropStep {
    ENGINE_COMPONENT(MrTomatoStepEyeDropsLeft, "MrTomatoStepEyeDropsLeft")
public:
    MrTomatoStepEyeDropsLeft() : EyeDropStep(Monster::MrTomato, Eye::Left) {}
};
