#pragma once
// CameramanStepHead: the camera head appears with a vibration, sparkles and "6"; finishes at 2 s.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/monster/TimedAnimationStep.h"

class CameramanStepHead : public TimedAnimationStep {
    ENGINE_COMPONENT(CameramanStepHead, "CameramanStepHead")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Begin() override;

private:
    engine::Ref<engine::Node> _cameraHead;
    engine::Ref<engine::UIParticleSystem> _fx;
};
