#pragma once
// MorviTransform::Grey::CleanStep::Towel: the towel of the clean step; _imgDirty shows the blood it
// has taken up (its alpha follows the wiping).

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Grey::CleanStep {

class Towel : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Towel, "MorviTransform.Grey.CleanStep.Towel")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Image* ImgDirty() const { return _imgDirty.Get(); }
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }

private:
    engine::Ref<engine::Image> _imgDirty;
    engine::Ref<engine::RectTransform> _rectDetect;
};

}  // namespace MorviTransform::Grey::CleanStep
