#pragma once
// MorviTransform::Yellow_2::SyringeStep::Syringe: one syringe of the tray; _rectDetect is its
// needle.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow_2::SyringeStep {

class Syringe : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Syringe, "MorviTransform.Yellow_2.SyringeStep.Syringe")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Yellow_2::SyringeStep
