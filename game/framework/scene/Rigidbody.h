#pragma once
// Framework::Rigidbody: the state of a 3D physics body that the utility library edits. Our engine
// simulates no 3D physics, so this is its data model: a position and a rotation (Euler angles in
// degrees) that code and templates set and read.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace Framework {

class Rigidbody : public engine::Component {
    ENGINE_COMPONENT(Rigidbody, "Framework.Rigidbody")
public:
    engine::Vector3 position;
    engine::Vector3 rotation;  // Euler angles
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Framework
