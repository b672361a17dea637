#pragma once
// Framework::VectorExtension: angles, turns, rounding and segment tests on vectors. Angles in
// degrees unless the name says radians; Euler turns apply z, then x, then y (the engine's order).

#include <utility>

#include "engine/base/Math.h"

namespace Framework {

struct VectorExtension {
    static float GetAngleInRadian(engine::Vector2 from, engine::Vector2 to);
    static float GetAngleInDegree(engine::Vector2 from, engine::Vector2 to);
    static float GetAngleInDegree(engine::Vector2 vector);
    // Turned about the depth axis.
    static engine::Vector3 Rotate(engine::Vector3 vector, float degrees);
    // An angle of exactly 0 returns the vector untouched.
    static engine::Vector2 RotateVector2(engine::Vector2 vector, float degrees);
    // In the plane (depth 0).
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                  float degrees);
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                  engine::Vector3 eulerAngles);
    static engine::Vector2 RoundVector(engine::Vector2 v);
    static engine::Vector3 RoundVector(engine::Vector3 v);
    static bool Approximately(float a, float b, float threshold);
    static bool Approximately(engine::Vector2 a, engine::Vector2 b, float threshold);
    static float CrossProduct2D(engine::Vector2 a, engine::Vector2 b);
    // Whether segment p1-p2 crosses segment p3-p4 (end points included), and where. Parallel
    // segments (also overlapping collinear ones) report no single crossing point: false.
    static bool IntersectLineSegments2D(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                        engine::Vector2 p4, engine::Vector2& intersection);
    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
};

}  // namespace Framework
