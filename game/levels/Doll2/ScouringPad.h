#pragma once
// MorviTransform::Doll2::CleanStep::ScouringPad: the scouring pad of the Doll2 clean step. Its
// wet look (_imgWet) takes the cleaned part's progress as its alpha.

#include "engine/base/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Doll2::CleanStep {

class ScouringPad : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(ScouringPad, "MorviTransform.Doll2.CleanStep.ScouringPad")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Image* ImgWet() const { return _imgWet.Get(); }
    void SetAlpha(float a);

private:
    engine::Ref<engine::Image> _imgWet;
};

}  // namespace MorviTransform::Doll2::CleanStep
