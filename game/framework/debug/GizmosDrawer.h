#pragma once
// Framework::GizmosDrawer: debug shapes. Our engine has no scene debug-line pass, so the shapes
// are kept as data (line segments, wire spheres, cubes) that a debug view or a test reads; each
// lives for its duration in real seconds (0: one frame) until Clear.
//
// Geometry: an arrow is its shaft plus two head strokes at ±headAngle from the reversed
// direction, headLength long; DrawArrowEnd draws only the head at the end point; a cross is two
// diagonals of `size`; a point is three axis strokes of `size`; a rectangle its four edges; a
// cube its twelve edges. DrawHandlesBounds and DrawSolidRectangle belong to the editor and draw
// nothing here.

#include <vector>

#include "engine/base/Math.h"

namespace Framework {

struct GizmoLine {
    engine::Vector3 from, to;
    engine::Color color;
    float duration = 0;
};
struct GizmoSphere {
    engine::Vector3 center;
    float radius;
    engine::Color color;
};
struct GizmoCube {
    engine::Vector3 center, size;
    engine::Color color;
    bool solid;
};

struct GizmosDrawer {
    static void DrawArrow(engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                          float duration = 0, float headLength = 0.25f, float headAngle = 20);
    static void DrawArrowEnd(engine::Vector3 from, engine::Vector3 to, engine::Color color,
                             float duration = 0, float headLength = 0.25f, float headAngle = 20);
    static void DrawCross(engine::Vector3 pos, float size, engine::Color color, float duration = 0);
    static void DrawRectangle(engine::Rect rect, float z, engine::Color color, float duration = 0);
    static void DrawPoint(engine::Vector3 pos, float size, engine::Color color, float duration = 0);
    static void DrawRay(engine::Vector3 pos, engine::Vector3 direction, engine::Color color,
                        float duration = 0);
    static void DrawCube(engine::Vector3 center, engine::Vector3 size, engine::Color color,
                         float duration = 0);
    static void DrawGizmoPoint(engine::Vector3 pos, float radius, engine::Color color);
    static void DrawGizmoCube(engine::Vector3 center, engine::Vector3 size, engine::Color color);
    static void DrawHandlesBounds(engine::Vector3, engine::Vector3, engine::Color) {}
    static void DrawSolidRectangle(engine::Rect, engine::Color) {}

    static const std::vector<GizmoLine>& Lines();
    static const std::vector<GizmoSphere>& Spheres();
    static const std::vector<GizmoCube>& Cubes();
    static void Clear();
};

}  // namespace Framework
