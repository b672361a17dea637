/*
 * Registers the body component and gives a field visitor its position and rotation by name.
 */
#include "game/framework/scene/Rigidbody.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Framework::Rigidbody)

namespace Framework {

void Rigidbody::Fields(engine::FieldVisitor& v) {
    v.Field("position", position);
    v.Field("rotation", rotation);
}

}  // namespace Framework
