#pragma once
// Step1Clean: the Clock level's first step, the wipe shape. Play shows the group (the towel over
// the stain cards). The towel's OnScratchComplete is bound in the template to OnCompleteStep: 0.5 s
// later _jumpSound plays and "dance" plays once, then "idle" loops, the group hides and the step completes.
// The tap zooms the container to 0.9 and raises the character by 300 (0.4 s).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/shell/audio/MorviSound.h"

class Step1Clean : public MorviStepCustom {
    ENGINE_COMPONENT(Step1Clean, "Step1Clean")
public:
    static constexpr float kZoomInScale = 0.9f;
    static constexpr float kZoomInRise = 300;
    static constexpr float kDanceDelay = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        MorviStepCustom::DeclarePlays(plays);
        plays.Animations({"dance", "idle"});
    }
    void ZoomInCharacter() override;
    void OnCompleteStep();

private:
    engine::Task DelayPlayAnimation();

    engine::Ref<engine::SkeletonView> _characterClock;
    engine::Ref<MorviSound> _jumpSound;
    bool _completing = false;
};
