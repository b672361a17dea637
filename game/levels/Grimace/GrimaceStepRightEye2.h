#pragma once
// GrimaceStepRightEye2: the second chance of GrimaceStepRightEye. It copies the earlier step's
// result when that step finishes and, when played, marks both successful (after starting its first
// sound and delayed call), then runs the right eye's schedule without the chest particles and the
// arrival sound; at 4 s the skin "eye_gem_R" replaces the gem object, which hides.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/monster/TimedAnimationStep.h"
#include "game/levels/Grimace/GrimaceStepRightEye.h"

class GrimaceStepRightEye2 : public TimedAnimationStep {
    ENGINE_COMPONENT(GrimaceStepRightEye2, "GrimaceStepRightEye2")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;
    void Finish() override;
    void OnLastStepComplete(int stepIndex, bool isShowSuccessFx);
    void PlayPutEyeAnimation();

private:
    engine::Task PutEyeRoutine();

    engine::Ref<GrimaceStepRightEye> _lastStep;
    engine::Ref<engine::RectTransform> _chest;
    engine::Ref<engine::CanvasGroup> _gem;
    engine::Ref<engine::RectTransform> _eye;
};
