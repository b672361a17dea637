/*
 * Declares a timed step without input, whose base supplies the timer and whose references are
 * filled by name through Fields.
 */
#pragma once
// MommyStepHair: the hair appears with sparkles; finishes at 1 s.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/monster/TimedAnimationStep.h"

class MommyStepHair : public TimedAnimationStep {
    ENGINE_COMPONENT(MommyStepHair, "MommyStepHair")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Begin() override;
    // Kept apart from Begin, so calling it does not start the timer.
    void ApplyHair();

private:
    engine::Ref<engine::RectTransform> _hair;
    engine::Ref<engine::RectTransform> _hair2;
    engine::Ref<engine::ParticleSystem> _fx;
};
