#pragma once
// GrimaceStepRightEye: the right eye gets its gem: the gem sequence (GrimaceGemSequence) carries a gem out of
// a treasure chest into the eye; the pop sound at 0.75 s; finishes at 4 s. At 4 s the monster's skin becomes
// "eye_gem_R", so the skeleton itself shows the gem; the gem object stays shown.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/monster/TimedAnimationStep.h"

class GrimaceStepRightEye : public TimedAnimationStep {
    ENGINE_COMPONENT(GrimaceStepRightEye, "GrimaceStepRightEye")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Begin() override;
    void Finish() override;
    void PlayPutEyeAnimation();

private:
    engine::Task PutEyeRoutine();

    engine::Ref<engine::RectTransform> _chest;
    engine::Ref<engine::UIParticleSystem> _fxchest;
    engine::Ref<engine::CanvasGroup> _gem;
    engine::Ref<engine::RectTransform> _eye;
};
