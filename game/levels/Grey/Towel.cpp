/*
 * Registers the towel component and adds its dirt picture and detection rectangle to the inherited
 * drag fields.
 */
#include "game/levels/Grey/Towel.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Grey::CleanStep {

ENGINE_REGISTER_COMPONENT(Towel)

void Towel::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_imgDirty", _imgDirty);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Grey::CleanStep
