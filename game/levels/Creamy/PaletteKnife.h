#pragma once
// MorviTransform::Creamy::PaletteKnifeStep::PaletteKnife: the palette knife; _modelCream is the
// cream picture on its blade (kept for the template; the step does not change it).

#include "engine/base/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Creamy::PaletteKnifeStep {

class PaletteKnife : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(PaletteKnife, "MorviTransform.Creamy.PaletteKnifeStep.PaletteKnife")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Image* ModelCream() const { return _modelCream.Get(); }

private:
    engine::Ref<engine::Image> _modelCream;
};

}  // namespace MorviTransform::Creamy::PaletteKnifeStep
