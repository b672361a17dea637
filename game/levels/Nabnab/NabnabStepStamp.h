#pragma once
// NabnabStepStamp: a stamp ("stamp"); its one-shot at 0.6 s; finishes at 4.5 s.

#include "game/core/monster/TimedAnimationStep.h"

class NabnabStepStamp : public TimedAnimationStep {
    ENGINE_COMPONENT(NabnabStepStamp, "NabnabStepStamp")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
};
