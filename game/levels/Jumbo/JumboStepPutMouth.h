#pragma once
// JumboStepPutMouth: the new mouth replaces the old one with sparkles; finishes at 1 s. Init hides
// the new mouth and the effect's object.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/monster/TimedAnimationStep.h"

class JumboStepPutMouth : public TimedAnimationStep {
    ENGINE_COMPONENT(JumboStepPutMouth, "JumboStepPutMouth")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;

private:
    engine::Ref<engine::Node> _oldMouth;
    engine::Ref<engine::Node> _mouth;
    engine::Ref<engine::UIParticleSystem> _fx;
};
