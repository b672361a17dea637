/*
 * Registers the drag item and binds its two blade references after the inherited fields.
 */
#include "game/levels/Huggy/HuggyScissors.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(HuggyScissors)

void HuggyScissors::Fields(engine::FieldVisitor& v) {
    UIDragAndDrop::Fields(v);
    v.Field("_leftPart", _leftPart);
    v.Field("_rightPart", _rightPart);
}
