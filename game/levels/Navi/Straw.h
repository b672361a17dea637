#pragma once
// MorviTransform::Navi::StrawStep::Straw: the straw of the straw step; _rectDetect is its tip.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Navi::StrawStep {

class Straw : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Straw, "MorviTransform.Navi.StrawStep.Straw")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Navi::StrawStep
