#pragma once
// MorviTransform::Navi::HammerStep::Hammer: the hammer of the hammer step; _rectDetect is its head.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Navi::HammerStep {

class Hammer : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Hammer, "MorviTransform.Navi.HammerStep.Hammer")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Navi::HammerStep
