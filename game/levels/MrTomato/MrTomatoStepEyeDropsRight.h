#pragma once
// MrTomatoStepEyeDropsRight: the eye drop for MrTomato's right eye: 50 at the start, 100 at the tap, the skin
// "ad" (EyeDropStep gives the shape).

#include "game/core/monster/EyeDropStep.h"

class MrTomatoStepEyeDropsRight : public EyeDropStep {
    ENGINE_COMPONENT(MrTomatoStepEyeDropsRight, "MrTomatoStepEyeDropsRight")
public:
    MrTomatoStepEyeDropsRight() : EyeDropStep(Monster::MrTomato, Eye::Right) {}
};
