#pragma once
// Step5Key: a step of the Clock level (the key, brought to the character's side). Play shows its group; the
// group's tool completes the step through the template. The tap zooms the container to 0.9f and raises the
// character by 300 (0.4 s).

#include "game/core/companion/MorviStepCustom.h"

class Step5Key : public MorviStepCustom {
    ENGINE_COMPONENT(Step5Key, "Step5Key")
public:
    static constexpr float kZoomInScale = 0.9f;
    static constexpr float kZoomInRise = 300;

    void ZoomInCharacter() override;
};
