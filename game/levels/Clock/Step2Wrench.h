#pragma once
// Step2Wrench: a step of the Clock level (the wrench, given to the character to eat). Play shows its group;
// the group's tool completes the step through the template. The tap zooms the container to 0.9f and raises
// the character by 300 (0.4 s).

#include "game/core/companion/MorviStepCustom.h"

class Step2Wrench : public MorviStepCustom {
    ENGINE_COMPONENT(Step2Wrench, "Step2Wrench")
public:
    static constexpr float kZoomInScale = 0.9f;
    static constexpr float kZoomInRise = 300;

    void ZoomInCharacter() override;
};
