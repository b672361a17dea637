/*
 * Draws each component separately from the shared generator, then, for directions, scales the
 * result to length 1.
 */
#include "game/framework/maths/VectorHelper.h"

#include "engine/time/Random.h"

namespace Framework {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
}

engine::Vector3 VectorHelper::RandomVector(engine::Vector3 min, engine::Vector3 max) {
    // Separate statements fix the draw order as x, y, z, which a repeatable sequence depends on.
    float x = engine::Random::Range(min.x, max.x);
    float y = engine::Random::Range(min.y, max.y);
    float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

engine::Vector2 VectorHelper::GetRandomDirVector2() {
    float x = engine::Random::Range(-1.0f, 1.0f);
    float y = engine::Random::Range(-1.0f, 1.0f);
    engine::Vector2 v{x, y};
    float len = v.Length();
    // A near-zero draw is returned as it is, avoiding a division by zero, so callers cannot count
    // on unit length.
    return len > kNormalizeEpsilon ? v / len : v;
}

engine::Vector3 VectorHelper::GetRandomDirVector3() {
    float x = engine::Random::Range(-1.0f, 1.0f);
    float y = engine::Random::Range(-1.0f, 1.0f);
    float z = engine::Random::Range(-1.0f, 1.0f);
    engine::Vector3 v{x, y, z};
    float len = v.Length();
    return len > kNormalizeEpsilon ? v / len : v;
}

}  // namespace Framework
