#pragma once
// MrTomatoStepHair: a watering can ("Watering" on its animator) grows the hair (scale 0 -> 1 over
// 2.6 s after 0.3 s); at 2.6 s sparkles, the can hides and the appear effect plays; finishes at
// 3.6 s.

#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/task/Task.h"
#include "game/core/monster/TimedAnimationStep.h"

class MrTomatoStepHair : public TimedAnimationStep {
    ENGINE_COMPONENT(MrTomatoStepHair, "MrTomatoStepHair")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Begin() override;

private:
    engine::Task HairRoutine();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Node> _hair;
    engine::Ref<engine::UIParticleSystem> _appearFx;
};
