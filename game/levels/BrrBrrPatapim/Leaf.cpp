/*
 * Registers a draggable leaf whose fields are those of its drag base plus one detection rectangle.
 */
#include "game/levels/BrrBrrPatapim/Leaf.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::BrrBrrPatapim::WateringCanStep {

ENGINE_REGISTER_COMPONENT(Leaf)

void Leaf::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
}

}  // namespace MorviTransform::BrrBrrPatapim::WateringCanStep
