/*
 * Works out angles in the plane, turns vectors about axes or pivots, and tests whether two
 * segments meet. Degrees become radians just before the trigonometric calls. Three local helpers
 * each turn about one axis, and the Euler pivot form chains them, while the flat pivot form goes
 * through RotateVector2. No state is kept, so calls may come in any order.
 */
#include "game/framework/maths/VectorExtension.h"

#include <cmath>
#include <numbers>

namespace Framework {

namespace {
constexpr float kDeg = static_cast<float>(180.0 / std::numbers::pi);
constexpr float kRad = static_cast<float>(std::numbers::pi / 180.0);

// A positive angle turns x towards y: (1, 0) by 90 degrees gives (0, 1). z passes through.
engine::Vector3 TurnZ(engine::Vector3 v, float deg) {
    float c = std::cos(deg * kRad), s = std::sin(deg * kRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
engine::Vector3 TurnX(engine::Vector3 v, float deg) {
    float c = std::cos(deg * kRad), s = std::sin(deg * kRad);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
// The signs differ from the other two helpers because a positive angle here turns z towards x.
engine::Vector3 TurnY(engine::Vector3 v, float deg) {
    float c = std::cos(deg * kRad), s = std::sin(deg * kRad);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
}  // namespace

float VectorExtension::GetAngleInRadian(engine::Vector2 from, engine::Vector2 to) {
    engine::Vector2 d = to - from;
    return std::atan2(d.y, d.x);
}
float VectorExtension::GetAngleInDegree(engine::Vector2 from, engine::Vector2 to) {
    return GetAngleInRadian(from, to) * kDeg;
}
float VectorExtension::GetAngleInDegree(engine::Vector2 vector) {
    return std::atan2(vector.y, vector.x) * kDeg;
}

engine::Vector3 VectorExtension::Rotate(engine::Vector3 vector, float degrees) {
    return TurnZ(vector, degrees);
}

engine::Vector2 VectorExtension::RotateVector2(engine::Vector2 vector, float degrees) {
    if (degrees == 0) return vector;
    float a = degrees * kRad;
    return {vector.x * std::cos(a) - vector.y * std::sin(a), vector.x * std::sin(a) + vector.y * std::cos(a)};
}

engine::Vector3 VectorExtension::RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                        float degrees) {
    engine::Vector2 r = RotateVector2((point - pivot).xy(), degrees);
    return {pivot.x + r.x, pivot.y + r.y, 0};
}

engine::Vector3 VectorExtension::RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                        engine::Vector3 euler) {
    // The innermost call runs first. Turns do not commute, so changing the nesting changes the
    // result.
    return pivot + TurnY(TurnX(TurnZ(point - pivot, euler.z), euler.x), euler.y);
}

engine::Vector2 VectorExtension::RoundVector(engine::Vector2 v) {
    // With the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return {std::nearbyint(v.x), std::nearbyint(v.y)};
}
engine::Vector3 VectorExtension::RoundVector(engine::Vector3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

bool VectorExtension::Approximately(float a, float b, float threshold) {
    return std::fabs(a - b) <= threshold;
}
bool VectorExtension::Approximately(engine::Vector2 a, engine::Vector2 b, float threshold) {
    return Approximately(a.x, b.x, threshold) && Approximately(a.y, b.y, threshold);
}

float VectorExtension::CrossProduct2D(engine::Vector2 a, engine::Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool VectorExtension::IntersectLineSegments2D(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                              engine::Vector2 p4, engine::Vector2& intersection) {
    engine::Vector2 r = p2 - p1, s = p4 - p3;
    float denom = CrossProduct2D(r, s);
    // Parallel or zero-length segments give a cross product near 0, which must not reach the
    // divisions below.
    if (std::fabs(denom) < 1e-12f) return false;
    engine::Vector2 q = p3 - p1;
    // t is the fraction along p1-p2 and u the fraction along p3-p4. For (0,0)-(4,0) and
    // (1,-1)-(1,1), denom is 8, t is 2/8 = 0.25 and u is 4/8 = 0.5, so they cross at (1,0).
    float t = CrossProduct2D(q, s) / denom;
    float u = CrossProduct2D(q, r) / denom;
    // Outside 0..1 the infinite lines meet beyond a segment's end. intersection is left unwritten
    // on both false returns.
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    intersection = p1 + r * t;
    return true;
}

}  // namespace Framework
