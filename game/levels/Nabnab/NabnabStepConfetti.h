#pragma once
// NabnabStepConfetti: fireworks ("fire_work"); a vibration and the confetti one-shot at 0.5 s;
// finishes at 3.5 s.

#include "game/core/monster/TimedAnimationStep.h"

class NabnabStepConfetti : public TimedAnimationStep {
    ENGINE_COMPONENT(NabnabStepConfetti, "NabnabStepConfetti")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
};
