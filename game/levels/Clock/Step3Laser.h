#pragma once
// Step3Laser: a step of the Clock level (the laser, held on the character for two seconds). Play shows its
// group; the group's tool completes the step through the template. The tap zooms the container to 0.8f and
// raises the character by 300 (0.4 s).

#include "game/core/companion/MorviStepCustom.h"

class Step3Laser : public MorviStepCustom {
    ENGINE_COMPONENT(Step3Laser, "Step3Laser")
public:
    static constexpr float kZoomInScale = 0.8f;
    static constexpr float kZoomInRise = 300;

    void ZoomInCharacter() override;
};
