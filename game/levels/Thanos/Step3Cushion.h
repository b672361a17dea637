#pragma once
// Step3Cushion: the Thanos level's third step (the neck cushion), wired in the template: the
// cushion's pick-up calls OnPickTool ("idle2" looped), its drop OnDropTool ("idle3" looped), and
// its hit on the neck OnDoneStep3: 0.5 s later the step completes and its group hides (once).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviStepCustom.h"

class Step3Cushion : public MorviStepCustom {
    ENGINE_COMPONENT(Step3Cushion, "Step3Cushion")
public:
    static constexpr float kCompleteDelay = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnPickTool();
    void OnDropTool();
    void OnDoneStep3();

private:
    engine::Task CompleteLater();

    engine::Ref<engine::SkeletonView> _charaterThanos;
    bool _done = false;
};
