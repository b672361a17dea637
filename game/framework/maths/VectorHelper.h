#pragma once
// Framework::VectorHelper: random vectors from the engine's shared generator (float form, both
// ends inclusive).

#include "engine/base/Math.h"

namespace Framework {

struct VectorHelper {
    static engine::Vector3 RandomVector(engine::Vector3 min, engine::Vector3 max);
    // Components in -1..1 (depth 0 in the 2D form), normalised unless too short to normalise.
    static engine::Vector2 GetRandomDirVector2();
    static engine::Vector3 GetRandomDirVector3();
};

}  // namespace Framework
