#pragma once
// JumboStepSpoon: the spoon ("spoon"); its sound at 0.3 s; finishes at 5 s.

#include "game/core/monster/TimedAnimationStep.h"

class JumboStepSpoon : public TimedAnimationStep {
    ENGINE_COMPONENT(JumboStepSpoon, "JumboStepSpoon")
public:
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
};
