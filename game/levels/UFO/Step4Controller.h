#pragma once
// MorviTransform::UFO::Step4Controller: the welding step. Play slides the soldering iron in; when
// the seam card reports completion the iron disappears and the step completes 1 s later
// (ScratchToolStep).

#include "engine/base/Ref.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/ScratchToolStep.h"
#include "game/levels/UFO/SolderingIron.h"

namespace MorviTransform::UFO {

class Step4Controller : public ScratchToolStep {
    ENGINE_COMPONENT(Step4Controller, "MorviTransform.UFO.Step4Controller")
public:
    void Fields(engine::FieldVisitor& v) override;

protected:
    ScratchCardTool* Card() const override { return _line.Get(); }
    DraggableTool* Tool() const override { return _solderingIron.Get(); }

private:
    engine::Ref<ScratchCardTool> _line;  // the iron's seam card
    engine::Ref<SolderingIron> _solderingIron;
};

}  // namespace MorviTransform::UFO
