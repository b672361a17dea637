#pragma once
// JumboStepWoodLog: a wood log hits the head ("wood"): the hit and a vibration at 0.9 s, the rise
// sound and a vibration at 2.7 s; finishes at 5 s.

#include "game/core/monster/TimedAnimationStep.h"

class JumboStepWoodLog : public TimedAnimationStep {
    ENGINE_COMPONENT(JumboStepWoodLog, "JumboStepWoodLog")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
};
