#pragma once
// JumboStepTowel2: the towel wipes Jumbo's body clean, continuing the card the first towel left;
// finishes at 95 with the towel and the card hidden.

#include "game/core/monster/ScratchToolStep.h"

class JumboStepTowel2 : public ScratchToolStep {
    ENGINE_COMPONENT(JumboStepTowel2, "JumboStepTowel2")
public:
    JumboStepTowel2() : ScratchToolStep(Tool::Towel, 95, 1, false) {}
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Finish() override;
    void OnBodyClean() { Complete(); }

protected:
    void Complete() override;
};
