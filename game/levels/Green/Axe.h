#pragma once
// MorviTransform::Green::AxeStep::Axe: the axe of the axe step; _rectDetect is its blade.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Green::AxeStep {

class Axe : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Axe, "MorviTransform.Green.AxeStep.Axe")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Green::AxeStep
