/*
 * Registers an eye component that only carries template data; the 0.01 and 1.0 given to the
 * visitor repeat the header's initial values.
 */
#include "game/levels/Yellow_2/Eye.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow_2::MagnifyingGlassStep {

ENGINE_REGISTER_COMPONENT(Eye)

void Eye::Fields(engine::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("_rectEye", _rectEye);
    v.Field("_inscreaseSizeAmount", _inscreaseSizeAmount, 0.01f);
    v.Field("_maxScale", _maxScale, 1.0f);
}

}  // namespace MorviTransform::Yellow_2::MagnifyingGlassStep
