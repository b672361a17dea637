#pragma once
// MommyStepMouth: the mouth changes: the skin "ad" (slots to their setup pose, the view redrawn at
// once) with sparkles; finishes at 1 s. MommyStepMouthAgain reuses ApplyMouth.

#include "engine/base/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/monster/TimedAnimationStep.h"

class MommyStepMouth : public TimedAnimationStep {
    ENGINE_COMPONENT(MommyStepMouth, "MommyStepMouth")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Begin() override;
    // Not virtual: the mouth change itself, shared with the second chance.
    void ApplyMouth();

protected:
    engine::Ref<engine::ParticleSystem> _fx;
};
