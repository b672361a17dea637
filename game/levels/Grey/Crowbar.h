#pragma once
// MorviTransform::Grey::RemoveEyeStep::Crowbar: the crowbar of the remove-eye step; _rectDetect is its tip.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Grey::RemoveEyeStep {

class Crowbar : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Crowbar, "MorviTransform.Grey.RemoveEyeStep.Crowbar")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Grey::RemoveEyeStep
