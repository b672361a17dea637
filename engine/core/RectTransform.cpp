/*
 * Computes where a rectangle sits from its anchors, pivot, offsets, scale and rotation, relative
 * to its parent and in world space. Setters change the stored inputs and call MarkChanged, which
 * flags the subtree as stale. The next read of a size or matrix goes through Refresh, which
 * updates the ancestors first and then caches the size, local matrix and world matrix. Scene roots
 * take no part: the chain stops below them.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The product applies o first and this matrix second, so a parent goes on the left. Depth is not
// rotated or scaled; tz is simply added.
Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    Affine2 r;
    if (std::fabs(det) < 1e-12f) {
        r.a = r.d = 0;  // degenerate (scale 0): everything maps to the origin
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    // The translation is undone through the inverted axes. With a = d = 2 and tx = 10, the inverse
    // has a = 0.5 and tx = -5, so 30 maps back to 10.
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Vector3 RectTransform::localEulerAngles() const {
    auto wrap = [](float v) {
        float w = std::fmod(v, 360.0f);
        // fmod keeps the sign, so -90 becomes 270. The second test is for tiny negative angles,
        // where adding 360 rounds to exactly 360 and must become 0.
        if (w < 0) w += 360.0f;
        if (w >= 360.0f) w -= 360.0f;
        return w;
    };
    return {wrap(_euler.x), wrap(_euler.y), wrap(_euler.z)};
}

Vector2 RectTransform::ParentSize() const {
    Node* p = GetNode().Parent();
    // A zero size directly below a scene root means that anchors contribute nothing there and the
    // size equals _sizeDelta.
    if (!p || p->IsSceneRoot()) return {0, 0};
    return p->Transform().Size();
}

Vector2 RectTransform::ParentPivot() const {
    Node* p = GetNode().Parent();
    if (!p || p->IsSceneRoot()) return {0.5f, 0.5f};
    return p->Transform().pivot();
}

Vector2 RectTransform::Size() const {
    Refresh();
    return _size;
}

void RectTransform::MarkChanged() {
    // Relies on a stale node having a stale subtree. Refresh keeps that true by updating the
    // parent before clearing its own flag; a node cleared under a stale parent would miss later
    // changes.
    if (_stale) return;  // and so is everything below
    _stale = true;
    for (const auto& child : GetNode().Children()) child->Transform().MarkChanged();
}

// The size is the parent's size times the anchor span, plus _sizeDelta: a parent width of 800,
// anchors 0.1 to 0.9 and a delta of -20 give 620.
void RectTransform::Refresh() const {
    if (!_stale) return;
    Node* p = GetNode().Parent();
    const bool root = !p || p->IsSceneRoot();
    // Recursion makes the whole chain current, which the loop below needs because it reads each
    // ancestor's _local without a check.
    if (!root) p->Transform().Refresh();
    // The parent is current: its size and matrices are cached.
    _size = ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
    // Rotation R = Ry * Rx * Rz (Z first, then X, then Y), projected onto the xy plane.
    float rx = _euler.x * math::kDeg2Rad, ry = _euler.y * math::kDeg2Rad, rz = _euler.z * math::kDeg2Rad;
    float cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry), cz = std::cos(rz),
          sz = std::sin(rz);
    // Full 3x3 of Ry*Rx*Rz; we need rows 0,1 and columns 0,1.
    float m00 = cy * cz + sy * sx * sz;
    float m01 = -cy * sz + sy * sx * cz;
    float m10 = cx * sz;
    float m11 = cx * cz;
    Affine2 m;
    // Each column is scaled as a whole, so scale acts before rotation. A 90 degree turn about Y
    // brings the first column to about zero and collapses the width.
    m.a = m00 * _localScale.x;
    m.b = m10 * _localScale.x;
    m.c = m01 * _localScale.y;
    m.d = m11 * _localScale.y;
    // Uses the parent's size but not this node's own, so it does not re-enter this Refresh while
    // _stale is still set.
    Vector3 lp = localPosition();
    m.tx = lp.x;
    m.ty = lp.y;
    m.tz = lp.z;
    _local = m;
    // Composed child-first up the chain, the order the products have always been taken in, so
    // every world position comes out to the same bits as before the cache.
    Affine2 w = _local;
    for (Node* a = p; a && !a->IsSceneRoot(); a = a->Parent()) w = a->Transform()._local * w;
    _world = w;
    _stale = false;
}

// The origin is the pivot: a width of 100 with pivot 0.5 spans -50 to 50.
Rect RectTransform::rect() const {
    Vector2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::offsetMin() const {
    return _anchoredPosition - _sizeDelta * _pivot;
}
Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + _sizeDelta * (Vector2{1, 1} - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite edge must be read before _sizeDelta changes, as it is what stays fixed. With
    // position 10, delta 100 and pivot 0.5 the edges are -40 and 60; setting the minimum to -20
    // gives delta 80 and position 20, and the maximum is still 60.
    Vector2 mx = offsetMax();
    _sizeDelta = mx - v;
    _anchoredPosition = v + _sizeDelta * _pivot;
    MarkChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 mn = offsetMin();
    _sizeDelta = v - mn;
    _anchoredPosition = mn + _sizeDelta * _pivot;
    MarkChanged();
}

Vector3 RectTransform::localPosition() const {
    Vector2 ps = ParentSize();
    Vector2 pp = ParentPivot();
    // The reference point lies between the anchors in proportion to the pivot. For a parent width
    // of 200 with pivot 0.5, anchors 0 and 1, own pivot 0 and an anchored position of 10, x is 200
    // * (0 - 0.5) + 10 = -90.
    Vector2 anchorRef{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                      _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    Vector2 l = ps * (anchorRef - pp) + _anchoredPosition;
    return {l.x, l.y, _localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector3 cur = localPosition();
    // Only the difference is added, so the anchors and the size stay as they are.
    _anchoredPosition += Vector2{p.x - cur.x, p.y - cur.y};
    _localZ = p.z;
    MarkChanged();
}

Affine2 RectTransform::LocalMatrix() const {
    Refresh();
    return _local;
}

Affine2 RectTransform::WorldMatrix() const {
    Refresh();
    return _world;
}

Vector3 RectTransform::position() const {
    Affine2 m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void RectTransform::SetPosition(Vector3 world) {
    Node* p = GetNode().Parent();
    if (!p || p->IsSceneRoot()) {
        SetLocalPosition(world);
        return;
    }
    Affine2 pw = p->Transform().WorldMatrix();
    Vector2 l = pw.Inverse().Apply({world.x, world.y});
    // Depth is only summed along the chain, so subtracting the parent's tz inverts it.
    SetLocalPosition({l.x, l.y, world.z - pw.tz});
}

// A plain product of the scales up the chain that ignores rotation, so it need not match the
// lengths of the world axes when turned nodes are scaled unevenly.
Vector3 RectTransform::lossyScale() const {
    Vector3 s = _localScale;
    for (Node* p = GetNode().Parent(); p && !p->IsSceneRoot(); p = p->Parent()) {
        Vector3 ps = p->Transform().localScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

Vector2 RectTransform::up() const {
    Vector2 v = WorldMatrix().ApplyVector({0, 1});
    float len = v.Length();
    // A scale of zero leaves no direction to normalise, so the unrotated axis is returned.
    return len > 0 ? v / len : Vector2{0, 1};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine2 m = WorldMatrix();
    auto t = [&](float x, float y) {
        Vector2 p = m.Apply({x, y});
        return Vector3{p.x, p.y, m.tz};
    };
    // The order goes around the rectangle from (min, min) through (min, max) and (max, max) to
    // (max, min), before any rotation.
    return {t(r.xMin(), r.yMin()), t(r.xMin(), r.yMax()), t(r.xMax(), r.yMax()), t(r.xMax(), r.yMin())};
}

// These corners are in the parent's space, with this node's own position, rotation and scale
// applied, unlike rect().
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    Affine2 m = LocalMatrix();
    auto t = [&](float x, float y) {
        Vector2 p = m.Apply({x, y});
        return Vector3{p.x, p.y, m.tz};
    };
    return {t(r.xMin(), r.yMin()), t(r.xMin(), r.yMax()), t(r.xMax(), r.yMax()), t(r.xMax(), r.yMin())};
}

// Encloses the transformed corners in an axis-aligned box, so a 100 by 100 square turned by 45
// degrees about Z gives sides of about 141.
Rect RectTransform::WorldBounds() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Solves the size formula for _sizeDelta: a size of 300 in a parent of 800 with an anchor span of
// 0.5 needs -100. The pivot stays in place because localPosition does not use _sizeDelta.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 ps = ParentSize();
    if (i == 0)
        _sizeDelta.x = size - ps.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - ps.y * (_anchorMax.y - _anchorMin.y);
    MarkChanged();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Affine2 m = WorldMatrix();
    // A rect collapsed to a line or a point (scale 0, a 90 degree turn about X or Y) covers nothing.
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    // The point is taken as world coordinates and mapped back into the rectangle's own space, so
    // rotated and scaled rectangles are tested exactly rather than by their bounds.
    Vector2 local = m.Inverse().Apply(screenPoint);
    return rect().Contains(local);
}

// Angles are exchanged as stored, not wrapped to 0..360 as localEulerAngles() returns them.
void RectTransform::Fields(FieldVisitor& v) {
    v.Field("anchorMin", _anchorMin);
    v.Field("anchorMax", _anchorMax);
    v.Field("pivot", _pivot);
    v.Field("anchoredPosition", _anchoredPosition);
    v.Field("sizeDelta", _sizeDelta);
    v.Field("localScale", _localScale);
    v.Field("localEulerAngles", _euler);
    v.Field("localZ", _localZ);
    MarkChanged();  // a visitor may have written any of them
}

}  // namespace engine
