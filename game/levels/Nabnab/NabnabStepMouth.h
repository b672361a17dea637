#pragma once
// NabnabStepMouth: the new mouth appears with sparkles; finishes at 1 s. Init hides the mouth and
// the effect's object.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/monster/TimedAnimationStep.h"

class NabnabStepMouth : public TimedAnimationStep {
    ENGINE_COMPONENT(NabnabStepMouth, "NabnabStepMouth")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;

private:
    engine::Ref<engine::Node> _mouth;
    engine::Ref<engine::UIParticleSystem> _fx;
};
