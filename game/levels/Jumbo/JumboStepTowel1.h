#pragma once
// JumboStepTowel1: the towel wipes the first half of the dirt off Jumbo's body. The step finishes
// when the card is half clean (Progress 50), the towel's dirt picture then fully shown; the card
// stays shown, half clean, for the next towel step.

#include "game/core/monster/ScratchToolStep.h"

class JumboStepTowel1 : public ScratchToolStep {
    ENGINE_COMPONENT(JumboStepTowel1, "JumboStepTowel1")
public:
    JumboStepTowel1() : ScratchToolStep(Tool::Towel, 50, 2, true) {}
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Finish() override;
    void OnHaftBodyClean();

protected:
    void Complete() override;
};
