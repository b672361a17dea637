#pragma once
// SheepStepFan: a fan ("fan"); its sound at 0.75 s, vibrations at 1.5, 2 and 2.5 s; finishes at
// 4 s.

#include "engine/task/Task.h"
#include "game/core/monster/TimedAnimationStep.h"

class SheepStepFan : public TimedAnimationStep {
    ENGINE_COMPONENT(SheepStepFan, "SheepStepFan")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    engine::Task FanRoutine();
};
