#pragma once
// HuggyStepPaintBucket: a bucket of paint transforms the monster ("transformer"); the paint sound at
// 0.3 s; finishes at 3.5 s.

#include "game/core/monster/TimedAnimationStep.h"

class HuggyStepPaintBucket : public TimedAnimationStep {
    ENGINE_COMPONENT(HuggyStepPaintBucket, "HuggyStepPaintBucket")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
};
