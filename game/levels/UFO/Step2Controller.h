#pragma once
// MorviTransform::UFO::Step2Controller: the towel step. Play slides the towel in; when the blood
// card reports completion the character loops "idle4", the towel slides out and the step
// completes 1 s later (ScratchToolStep).

#include "engine/base/Ref.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/ScratchToolStep.h"
#include "game/levels/UFO/Towel.h"

namespace MorviTransform::UFO {

class Step2Controller : public ScratchToolStep {
    ENGINE_COMPONENT(Step2Controller, "MorviTransform.UFO.Step2Controller")
public:
    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;

protected:
    ScratchCardTool* Card() const override { return _blood.Get(); }
    DraggableTool* Tool() const override { return _towel.Get(); }
    void OnCardComplete() override;

private:
    engine::Ref<ScratchCardTool> _blood;  // the towel's card; only the towel switches its input
    engine::Ref<Towel> _towel;
};

}  // namespace MorviTransform::UFO
