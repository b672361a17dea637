#pragma once
// AmandaStepCoca: the monster shakes and pours a can of cola ("coca"). The shaking sound at 0.25 s,
// the falling sound at 3 s; the progress bar fills 0 -> 100 over 2 s from 3 s; finishes at 6 s.

#include "engine/task/Task.h"
#include "game/core/monster/TimedAnimationStep.h"

class AmandaStepCoca : public TimedAnimationStep {
    ENGINE_COMPONENT(AmandaStepCoca, "AmandaStepCoca")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void PureCoke();

private:
    engine::Task PureCokeRoutine();
};
