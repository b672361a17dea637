/*
 * Registers the knife and adds its blade picture to the fields that the drag base already binds.
 */
#include "game/levels/Creamy/PaletteKnife.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Creamy::PaletteKnifeStep {

ENGINE_REGISTER_COMPONENT(PaletteKnife)

void PaletteKnife::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_modelCream", _modelCream);
}

}  // namespace MorviTransform::Creamy::PaletteKnifeStep
