#pragma once
// Framework::RigidbodyExtention (spelled as the library always has): one-axis edits of a body's
// position and rotation.

#include "game/framework/scene/Rigidbody.h"

namespace Framework {

struct RigidbodyExtention {
    static void SetPosX(Rigidbody& b, float v) { b.position.x = v; }
    static void SetPosY(Rigidbody& b, float v) { b.position.y = v; }
    static void SetPosZ(Rigidbody& b, float v) { b.position.z = v; }
    static void SetRotationX(Rigidbody& b, float v) { b.rotation.x = v; }
    static void SetRotationY(Rigidbody& b, float v) { b.rotation.y = v; }
    static void SetRotationZ(Rigidbody& b, float v) { b.rotation.z = v; }
};

}  // namespace Framework
