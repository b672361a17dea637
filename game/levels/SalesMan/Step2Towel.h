#pragma once
// MorviTransform::Sales::Step2Towel: the SalesMan level's wipe step. Play shows its group (the
// towel, a DragWithScratchableCustom whose OnScratchComplete the template binds to
// OnScratchComplete and to the step's CompleteStep). The tap scales the container to 0.9 and
// raises the character by 400 (relative), 0.4 s each. At the end of the wipe "idle3" loops.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "game/core/companion/MorviStepCustom.h"

namespace MorviTransform::Sales {

class Step2Towel : public MorviStepCustom {
    ENGINE_COMPONENT(Step2Towel, "MorviTransform.Sales.Step2Towel")
public:
    static constexpr float kZoomInRise = 400;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void ZoomInCharacter() override;
    void OnScratchComplete();

private:
    engine::Ref<engine::SkeletonView> _characterSalesMan;
};

}  // namespace MorviTransform::Sales
