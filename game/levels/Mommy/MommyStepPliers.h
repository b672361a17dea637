#pragma once
// MommyStepPliers: the pliers ("transform"); their sound at 0.7 s; finishes at 3 s.

#include "game/core/monster/TimedAnimationStep.h"

class MommyStepPliers : public TimedAnimationStep {
    ENGINE_COMPONENT(MommyStepPliers, "MommyStepPliers")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
};
