#pragma once
// Framework::MathUtils: remapping, angles, projections and rounding. Angles are in degrees.

#include "engine/base/Math.h"

namespace Framework {

struct MathUtils {
    // (x - A) / (B - A) x (D - C) + C. An empty input range (A == B) has no slope: the result is
    // the output start C rather than a division by zero.
    static float Remap(float x, float A, float B, float C, float D);
    // One turn added below -360 or taken off above 360, then clamped to the limits.
    static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
    // 0..360: the angle between a and b, measured clockwise (360 - the arc when a x b > 0).
    static float AngleBetween2D(engine::Vector2 a, engine::Vector2 b);
    // (sin, 0, cos): a direction in the horizontal plane.
    static engine::Vector3 DirectionFromAngle(float angle);
    // (cos, sin, 0).
    static engine::Vector3 DirectionFromAngle2D(float angle);
    // The projection onto the segment, clamped to its ends.
    static engine::Vector3 ProjectPointOnLine(engine::Vector3 point, engine::Vector3 lineStart,
                                              engine::Vector3 lineEnd);
    static float DistanceBetweenPointAndLine(engine::Vector3 point, engine::Vector3 lineStart,
                                             engine::Vector3 lineEnd);
    // value x 10^fractNum rounded to the nearest whole 32-bit number (halves to even), / 10^fractNum.
    static float NormalizeFloat(float value, int fractNum);
    static float GetAngle(engine::Vector3 start, engine::Vector3 end);
    static float GetAngle(engine::Vector2 start, engine::Vector2 end);
};

}  // namespace Framework
