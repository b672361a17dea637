#pragma once
// Step5Comb: the Thanos level's last step (the comb, three strands in order). Play shows the group;
// the comb's OnDoneStep completes the step 0.5 s later (once).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/levels/Thanos/Comb.h"

class Step5Comb : public MorviStepCustom {
    ENGINE_COMPONENT(Step5Comb, "Step5Comb")
public:
    static constexpr float kCompleteDelay = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnDoneStep();

private:
    engine::Task CompleteLater();

    engine::Ref<engine::SkeletonView> _charaterThanos;  // not read
    engine::Ref<MorviTransform::Thanos::Comb> _comb;
    bool _listening = false;
    bool _done = false;
};
