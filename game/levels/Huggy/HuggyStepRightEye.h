#pragma once
// HuggyStepRightEye: the eye drop for Huggy's right eye: the bar 50 to 100, the skin "ad" at the end
// (EyeDropStep gives the shape).

#include "game/core/monster/EyeDropStep.h"

class HuggyStepRightEye : public EyeDropStep {
    ENGINE_COMPONENT(HuggyStepRightEye, "HuggyStepRightEye")
public:
    HuggyStepRightEye() : EyeDropStep(Monster::Huggy, Eye::Right) {}
};
