#pragma once
// NabnabStepDraw1: the pen colours the first half of Nabnab; finishes when the card is half done
// (Progress 50) and leaves it shown for the second stage.

#include "game/core/monster/ScratchToolStep.h"

class NabnabStepDraw1 : public ScratchToolStep {
    ENGINE_COMPONENT(NabnabStepDraw1, "NabnabStepDraw1")
public:
    NabnabStepDraw1() : ScratchToolStep(Tool::Pen, 50, 0, true) {}
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Finish() override;

protected:
    void Complete() override { Finish(); }
};
