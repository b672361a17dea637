#pragma once
// SheepStepLeftEye: the magnifying glass on the Sheep's left eye (SheepMagnifyingGlassStep gives the shape).

#include "game/levels/Sheep/SheepMagnifyingGlassStep.h"

class SheepStepLeftEye : public SheepMagnifyingGlassStep {
    ENGINE_COMPONENT(SheepStepLeftEye, "SheepStepLeftEye")
public:
    SheepStepLeftEye() : SheepMagnifyingGlassStep(false) {}
};
