#pragma once
// AmandaStepFace: the new face ("face_new") with its sparkles; finishes at 2 s.

#include "engine/base/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/task/Task.h"
#include "game/core/monster/TimedAnimationStep.h"

class AmandaStepFace : public TimedAnimationStep {
    ENGINE_COMPONENT(AmandaStepFace, "AmandaStepFace")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Begin() override;
    void ApplyFace();

private:
    engine::Task ApplyFaceRoutine();

    engine::Ref<engine::ParticleSystem> _fx;
};
