#pragma once
// HuggyStepHead: a metal blow on the head ("head"); the hit and a vibration at 1 s; finishes at
// 2.5 s.

#include "game/core/monster/TimedAnimationStep.h"

class HuggyStepHead : public TimedAnimationStep {
    ENGINE_COMPONENT(HuggyStepHead, "HuggyStepHead")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
};
