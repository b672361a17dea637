#pragma once
// NabnabStepDraw2: the pen finishes colouring Nabnab on the card the first stage left; the bar
// starts at 50 and the step finishes at 95 with the card hidden.

#include "game/core/monster/ScratchToolStep.h"

class NabnabStepDraw2 : public ScratchToolStep {
    ENGINE_COMPONENT(NabnabStepDraw2, "NabnabStepDraw2")
public:
    NabnabStepDraw2() : ScratchToolStep(Tool::Pen, 95, 0, true) {}
    void Begin() override;
    void Finish() override;
    void OnDrawComplete();

protected:
    void Complete() override { OnDrawComplete(); }
};
