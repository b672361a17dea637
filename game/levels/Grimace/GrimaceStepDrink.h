#pragma once
// GrimaceStepDrink: the monster drinks and transforms ("6"): slurps at 1 and 2 s, the transform
// sound at 2.5 s; at 7 s the looping "7_loop" takes over and the step finishes.

#include "engine/task/Task.h"
#include "game/core/monster/TimedAnimationStep.h"

class GrimaceStepDrink : public TimedAnimationStep {
    ENGINE_COMPONENT(GrimaceStepDrink, "GrimaceStepDrink")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    engine::Task DrinkRoutine();
};
