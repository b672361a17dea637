#pragma once
// MorviTransform::BrrBrrPatapim::WateringCanStep::Leaf: a leaf on the tray of the last step;
// _rectDetect is the part that must touch the holder.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::BrrBrrPatapim::WateringCanStep {

class Leaf : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Leaf, "MorviTransform.BrrBrrPatapim.WateringCanStep.Leaf")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::BrrBrrPatapim::WateringCanStep
