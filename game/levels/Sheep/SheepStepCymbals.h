#pragma once
// SheepStepCymbals: the eyes hide and the cymbals strike ("gong"); the hit at 1.5 s; finishes at
// 4 s.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "game/core/monster/TimedAnimationStep.h"

class SheepStepCymbals : public TimedAnimationStep {
    ENGINE_COMPONENT(SheepStepCymbals, "SheepStepCymbals")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Begin() override;
    void PlayCymbalsAnimation();

private:
    engine::Task CymbalsRoutine();

    engine::Ref<engine::Node> _rightEye;
    engine::Ref<engine::Node> _leftEye;
};
