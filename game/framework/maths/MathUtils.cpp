/*
 * Stateless helpers for range mapping, angles in degrees, projection onto a line and decimal
 * rounding. Trigonometry runs in double radians through the two constants and is narrowed to float
 * on return. The point-to-line distance is built on the projection, so both treat the line as a
 * segment with two ends.
 */
#include "game/framework/maths/MathUtils.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Framework {

namespace {
constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kRad = std::numbers::pi / 180.0;
}  // namespace

float MathUtils::Remap(float x, float A, float B, float C, float D) {
    if (B == A) return C;
    // x is not clamped, so 15 mapped from 0..10 to 100..200 gives 250.
    return (x - A) / (B - A) * (D - C) + C;
}

float MathUtils::ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    // Folds by one turn at most, so 370 becomes 10 before clamping. minimumAngle must not exceed
    // maximumAngle.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, minimumAngle, maximumAngle);
}

float MathUtils::AngleBetween2D(engine::Vector2 a, engine::Vector2 b) {
    double lengths = double(a.Length()) * b.Length();
    double cosine =
        lengths < 1e-15 ? 0.0 : std::clamp((double(a.x) * b.x + double(a.y) * b.y) / lengths, -1.0, 1.0);
    double angle = std::acos(cosine) * kDeg;
    // acos only covers 0 to 180, so the cross product picks the side: (1, 0) to (0, 1) gives 270,
    // the reverse 90.
    if (double(a.x) * b.y - double(a.y) * b.x > 0) angle = 360 - angle;
    return static_cast<float>(angle);
}

engine::Vector3 MathUtils::DirectionFromAngle(float angle) {
    // 0 points along +Z and 90 along +X.
    return {static_cast<float>(std::sin(angle * kRad)), 0, static_cast<float>(std::cos(angle * kRad))};
}

engine::Vector3 MathUtils::DirectionFromAngle2D(float angle) {
    return {static_cast<float>(std::cos(angle * kRad)), static_cast<float>(std::sin(angle * kRad)), 0};
}

engine::Vector3 MathUtils::ProjectPointOnLine(engine::Vector3 point, engine::Vector3 lineStart,
                                              engine::Vector3 lineEnd) {
    engine::Vector3 dir = lineEnd - lineStart;
    float length = dir.Length();
    if (length > 1e-6f) dir = dir / length;
    engine::Vector3 rel = point - lineStart;
    float t = rel.x * dir.x + rel.y * dir.y + rel.z * dir.z;
    // Keeps the result between the two ends; with equal ends it is lineStart.
    t = std::clamp(t, 0.0f, length);
    return lineStart + dir * t;
}

float MathUtils::DistanceBetweenPointAndLine(engine::Vector3 point, engine::Vector3 lineStart,
                                             engine::Vector3 lineEnd) {
    return engine::Vector3::Distance(point, ProjectPointOnLine(point, lineStart, lineEnd));
}

float MathUtils::NormalizeFloat(float value, int fractNum) {
    double scale = std::pow(10.0, fractNum);
    double scaled = std::nearbyint(double(value) * scale);  // default rounding: halves to even
    // Bounds the value before the int32 cast, which is undefined outside that range. With fractNum
    // 2, results stop near 21474836.
    scaled = std::clamp(scaled, double(std::numeric_limits<std::int32_t>::min()),
                        double(std::numeric_limits<std::int32_t>::max()));
    return static_cast<float>(static_cast<std::int32_t>(scaled) / scale);
}

float MathUtils::GetAngle(engine::Vector3 start, engine::Vector3 end) {
    // The direction runs from end towards start, within -180 to 180.
    return static_cast<float>(std::atan2(start.z - end.z, start.x - end.x) * kDeg);
}

float MathUtils::GetAngle(engine::Vector2 start, engine::Vector2 end) {
    return static_cast<float>(std::atan2(start.y - end.y, start.x - end.x) * kDeg);
}

}  // namespace Framework
