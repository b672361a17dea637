/*
 * Loads the lens rectangle in addition to the draggable base's fields; the step tests this
 * rectangle, not the whole glass, against an eye.
 */
#include "game/levels/Yellow_2/MagnifyingGlass.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow_2::MagnifyingGlassStep {

ENGINE_REGISTER_COMPONENT(MagnifyingGlass)

void MagnifyingGlass::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::Yellow_2::MagnifyingGlassStep
