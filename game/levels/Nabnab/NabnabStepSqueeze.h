#pragma once
// NabnabStepSqueeze: the pressure machine (one-shot) squeezes the monster ("press"); finishes at
// 3 s.

#include "game/core/monster/TimedAnimationStep.h"

class NabnabStepSqueeze : public TimedAnimationStep {
    ENGINE_COMPONENT(NabnabStepSqueeze, "NabnabStepSqueeze")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
};
