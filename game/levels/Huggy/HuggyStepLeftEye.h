#pragma once
// HuggyStepLeftEye: the eye drop for Huggy's left eye: the bar 0 to 50, the end without the success effect
// (EyeDropStep gives the shape).

#include "game/core/monster/EyeDropStep.h"

class HuggyStepLeftEye : public EyeDropStep {
    ENGINE_COMPONENT(HuggyStepLeftEye, "HuggyStepLeftEye")
public:
    HuggyStepLeftEye() : EyeDropStep(Monster::Huggy, Eye::Left) {}
};
