/*
 * Collects debug shapes in three shared lists that other code reads through Lines, Spheres and
 * Cubes; nothing is rendered here. Arrows, crosses, rectangles, points, rays and wire cubes are
 * broken into line segments with a color and a duration, while the two DrawGizmo methods store a
 * sphere or cubes without a duration. The lists grow with each call until Clear empties them,
 * which is also registered as a static reset.
 */
#include "game/framework/debug/GizmosDrawer.h"

#include <cmath>
#include <numbers>

#include "engine/base/StaticReset.h"
#include "game/framework/maths/VectorExtension.h"

namespace Framework {

namespace {
// As a function-local static, the list is built on first use, so it is ready even during another
// file's static initialization.
std::vector<GizmoLine>& L() {
    static std::vector<GizmoLine> v;
    return v;
}
std::vector<GizmoSphere>& S() {
    static std::vector<GizmoSphere> v;
    return v;
}
std::vector<GizmoCube>& C() {
    static std::vector<GizmoCube> v;
    return v;
}
engine::StaticResetRegistrar resetGizmos([] { GizmosDrawer::Clear(); });

void Line(engine::Vector3 a, engine::Vector3 b, engine::Color c, float d) {
    L().push_back({a, b, c, d});
}

// The two head strokes at `tip` for a direction, turned in the plane of the drawing (about z).
void Head(engine::Vector3 tip, engine::Vector3 direction, engine::Color c, float d, float length,
          float angle) {
    float len = direction.Length();
    // A zero direction would divide by zero below, so it gets no head; DrawArrow has by then
    // recorded its zero-length shaft.
    if (len <= 0) return;
    // Runs from the tip back along the arrow: direction (4, 0, 0) with length 1 gives (-1, 0, 0),
    // then turned by +angle and -angle.
    engine::Vector3 back = direction / len * -length;
    Line(tip, tip + VectorExtension::Rotate(back, angle), c, d);
    Line(tip, tip + VectorExtension::Rotate(back, -angle), c, d);
}
}  // namespace

void GizmosDrawer::DrawArrow(engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                             float duration, float headLength, float headAngle) {
    Line(pos, pos + direction, color, duration);
    Head(pos + direction, direction, color, duration, headLength, headAngle);
}

void GizmosDrawer::DrawArrowEnd(engine::Vector3 from, engine::Vector3 to, engine::Color color, float duration,
                                float headLength, float headAngle) {
    // Records the head alone, without a shaft; from only supplies the direction.
    Head(to, to - from, color, duration, headLength, headAngle);
}

void GizmosDrawer::DrawCross(engine::Vector3 pos, float size, engine::Color color, float duration) {
    // The strokes are diagonals of a square with side size: size 2 at the origin runs from (-1,
    // -1) to (1, 1).
    float h = size / 2;
    Line(pos + engine::Vector3{-h, -h, 0}, pos + engine::Vector3{h, h, 0}, color, duration);
    Line(pos + engine::Vector3{-h, h, 0}, pos + engine::Vector3{h, -h, 0}, color, duration);
}

void GizmosDrawer::DrawRectangle(engine::Rect r, float z, engine::Color color, float duration) {
    engine::Vector3 a{r.xMin(), r.yMin(), z}, b{r.xMax(), r.yMin(), z}, c{r.xMax(), r.yMax(), z},
        d{r.xMin(), r.yMax(), z};
    Line(a, b, color, duration);
    Line(b, c, color, duration);
    Line(c, d, color, duration);
    Line(d, a, color, duration);
}

void GizmosDrawer::DrawPoint(engine::Vector3 pos, float size, engine::Color color, float duration) {
    float h = size / 2;
    Line(pos - engine::Vector3{h, 0, 0}, pos + engine::Vector3{h, 0, 0}, color, duration);
    Line(pos - engine::Vector3{0, h, 0}, pos + engine::Vector3{0, h, 0}, color, duration);
    Line(pos - engine::Vector3{0, 0, h}, pos + engine::Vector3{0, 0, h}, color, duration);
}

void GizmosDrawer::DrawRay(engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                           float duration) {
    Line(pos, pos + direction, color, duration);
}

void GizmosDrawer::DrawCube(engine::Vector3 center, engine::Vector3 size, engine::Color color,
                            float duration) {
    engine::Vector3 h = size / 2;
    auto corner = [&](int i) {
        // Bits 0, 1 and 2 of i pick the positive side on x, y and z, so corner 5 is (+x, -y, +z).
        return center + engine::Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    };
    // An edge joins two corners that differ in one bit. Starting only where that bit is clear
    // records each of the 12 edges once: corner 0 links to 1, 2 and 4, corner 7 starts none.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) Line(corner(i), corner(i | bit), color, duration);
}

void GizmosDrawer::DrawGizmoPoint(engine::Vector3 pos, float radius, engine::Color color) {
    S().push_back({pos, radius, color});
}

void GizmosDrawer::DrawGizmoCube(engine::Vector3 center, engine::Vector3 size, engine::Color color) {
    // One call adds two entries for the same box, differing only in the last flag.
    C().push_back({center, size, color, true});
    C().push_back({center, size, color, false});
}

// The reference is live: later draws and Clear show through it, and a draw may invalidate
// iterators held on it.
const std::vector<GizmoLine>& GizmosDrawer::Lines() {
    return L();
}
const std::vector<GizmoSphere>& GizmosDrawer::Spheres() {
    return S();
}
const std::vector<GizmoCube>& GizmosDrawer::Cubes() {
    return C();
}

void GizmosDrawer::Clear() {
    L().clear();
    S().clear();
    C().clear();
}

}  // namespace Framework
