#pragma once
// MorviTransform::Green::WateringCanStep::WateringCan: the watering can of the last step; _rectDetect is its
// spout.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Green::WateringCanStep {

class WateringCan : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(WateringCan, "MorviTransform.Green.WateringCanStep.WateringCan")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Green::WateringCanStep
