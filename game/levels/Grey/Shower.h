#pragma once
// MorviTransform::Grey::WaterStep::Shower: the shower of the water step; _rectDetect is the water's reach.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Grey::WaterStep {

class Shower : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Shower, "MorviTransform.Grey.WaterStep.Shower")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Grey::WaterStep
