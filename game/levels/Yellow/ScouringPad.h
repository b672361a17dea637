#pragma once
// MorviTransform::Yellow::CleanStep::ScouringPad: the scouring pad of the clean step, with the
// foam (_imgSoap) shown while it touches the body or the head.

#include "engine/base/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow::CleanStep {

class ScouringPad : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(ScouringPad, "MorviTransform.Yellow.CleanStep.ScouringPad")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Image* ImgSoap() const { return _imgSoap.Get(); }

private:
    engine::Ref<engine::Image> _imgSoap;
};

}  // namespace MorviTransform::Yellow::CleanStep
