#pragma once
// AmandaStepLowerJaw: the lower jaw is broken open and repaired ("door2"). At 1 s a vibration and
// the door sound, at 3.5 s the repaired jaw shows; the progress bar fills 50 -> 100 over 5 s
// (linear) from the start, so it reads 50 where the upper jaw left it; finishes at 6 s.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/core/monster/TimedAnimationStep.h"

class AmandaStepLowerJaw : public TimedAnimationStep {
    ENGINE_COMPONENT(AmandaStepLowerJaw, "AmandaStepLowerJaw")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Begin() override;
    void PlayBreakLowerJawAnimation();

private:
    engine::Task BreakLowerJawRoutine();

    engine::Ref<engine::Image> _normalLowerJaw;
};
