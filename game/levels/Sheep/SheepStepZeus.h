#pragma once
// SheepStepZeus: a thunderstorm ("thunder"). Cloud sounds at 0.25, 0.5, 0.75 and 1 s, the rain with
// the last of them and the thunder at 3.5 s; the lightning flash fades in from 4.65 s (full at
// 4.95 s, when the small left eye shows), holds 0.5 s and fades out 5.45 -> 5.75 s; the ears appear
// at 5 s and the step finishes at 8 s.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/monster/TimedAnimationStep.h"

class SheepStepZeus : public TimedAnimationStep {
    ENGINE_COMPONENT(SheepStepZeus, "SheepStepZeus")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    static constexpr float kFlashFade = 0.3f;
    void Begin() override;

private:
    engine::Task ZeusRoutine();
    void Flash();

    engine::Ref<engine::Node> _ears;
    engine::Ref<engine::CanvasGroup> _lightingFx;
    engine::Ref<engine::Node> _smallLeftEye;
};
