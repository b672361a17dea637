#pragma once
// MrTomatoStepBalloon: the monster blows a balloon ("blow"); the balloon sound at 1.8 s; finishes at
// 4.5 s.

#include "game/core/monster/TimedAnimationStep.h"

class MrTomatoStepBalloon : public TimedAnimationStep {
    ENGINE_COMPONENT(MrTomatoStepBalloon, "MrTomatoStepBalloon")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
};
