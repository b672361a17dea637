/*
 * Registers the two corner transforms that LimitMovementArea reads each frame to build its box.
 */
#include "game/core/drag/LimitObjectHolder.h"

#include "engine/core/TypeRegistry.h"

namespace RyxLimit {

ENGINE_REGISTER_COMPONENT(LimitObjectHolder)

void LimitObjectHolder::Fields(engine::FieldVisitor& v) {
    v.Field("_tfMax", _tfMax);
    v.Field("_tfMin", _tfMin);
}

}  // namespace RyxLimit
