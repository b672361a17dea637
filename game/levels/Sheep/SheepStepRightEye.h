#pragma once
// SheepStepRightEye: the magnifying glass on the Sheep's right eye; the skin becomes "big_eye"
// (SheepMagnifyingGlassStep gives the shape).

#include "game/levels/Sheep/SheepMagnifyingGlassStep.h"

class SheepStepRightEye : public SheepMagnifyingGlassStep {
    ENGINE_COMPONENT(SheepStepRightEye, "SheepStepRightEye")
public:
    SheepStepRightEye() : SheepMagnifyingGlassStep(true) {}
};
