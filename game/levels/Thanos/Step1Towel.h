#pragma once
// Step1Towel: the Thanos level's first step, a wipe assembled in the template: Play shows the
// group (the towel over the dirt card) and the towel's OnScratchComplete is bound to CompleteStep.
// The tap zooms the container to 0.9 and raises the character by 100 (0.4 s).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "game/core/companion/MorviStepCustom.h"

class Step1Towel : public MorviStepCustom {
    ENGINE_COMPONENT(Step1Towel, "Step1Towel")
public:
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::SkeletonView> _charaterThanos;  // not read
};
