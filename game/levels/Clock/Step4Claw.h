#pragma once
// MorviTransform::Clock::Step4Claw: the Clock level's claw-button step with the in-level offer
// (the ClawButtonStep shape with its default names). The tap zooms the container to 0.8 and raises
// the character by 300 (0.4 s). IsClickAds is the level's class-wide answer of the offer: the key
// and the companion read it after this step has completed, so every play writes it before it is
// read.

#include "game/core/companion/ClawButtonStep.h"

namespace MorviTransform::Clock {

class Step4Claw : public ClawButtonStep {
    ENGINE_COMPONENT(Step4Claw, "MorviTransform.Clock.Step4Claw")
public:
    static constexpr float kZoomInScale = 0.8f;
    static constexpr float kZoomInRise = 300;

    static bool IsClickAds;

    void ZoomInCharacter() override;

protected:
    bool ClickAds() const override { return IsClickAds; }
    void SetClickAds(bool value) override { IsClickAds = value; }
};

}  // namespace MorviTransform::Clock
