#pragma once
// MorviTransform::Yellow_2::MagnifyingGlassStep::MagnifyingGlass: the magnifying glass of the last
// step; _rectDetect is its lens.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow_2::MagnifyingGlassStep {

class MagnifyingGlass : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(MagnifyingGlass, "MorviTransform.Yellow_2.MagnifyingGlassStep.MagnifyingGlass")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Yellow_2::MagnifyingGlassStep
