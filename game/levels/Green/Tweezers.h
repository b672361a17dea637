#pragma once
// MorviTransform::Green::TweezersStep::Tweezers: the tweezers of the lips step; _rectDetect is their tips.

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Green::TweezersStep {

class Tweezers : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Tweezers, "MorviTransform.Green.TweezersStep.Tweezers")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Green::TweezersStep
