#pragma once
// CameramanStepBurn: the vest and the toilet disappear and the monster burns ("5"); the fire sound
// at 0.5 s; finishes at 4 s.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/monster/TimedAnimationStep.h"

class CameramanStepBurn : public TimedAnimationStep {
    ENGINE_COMPONENT(CameramanStepBurn, "CameramanStepBurn")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Begin() override;

private:
    engine::Ref<engine::Node> _vest;
    engine::Ref<engine::Node> _toilet;
};
