#pragma once
// AmandaStepUpperJaw: the upper jaw is broken open ("door"). At 1 s a vibration and the door sound;
// the progress bar fills 0 -> 50 over 5 s (linear) from the start; finishes at 5.5 s.

#include "engine/task/Task.h"
#include "game/core/monster/TimedAnimationStep.h"

class AmandaStepUpperJaw : public TimedAnimationStep {
    ENGINE_COMPONENT(AmandaStepUpperJaw, "AmandaStepUpperJaw")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void BreakUpperJaw();

private:
    engine::Task BreakUpperJawRoutine();
};
