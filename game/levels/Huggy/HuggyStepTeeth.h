#pragma once
// HuggyStepTeeth: the new teeth appear with sparkles and a vibration; finishes at 1.5 s.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/monster/TimedAnimationStep.h"

class HuggyStepTeeth : public TimedAnimationStep {
    ENGINE_COMPONENT(HuggyStepTeeth, "HuggyStepTeeth")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Begin() override;

private:
    engine::Ref<engine::Node> _teeth;
    engine::Ref<engine::UIParticleSystem> _fx;
};
