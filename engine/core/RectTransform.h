#pragma once
// RectTransform: every node's rectangle in its parent (ENGINE-SEMANTICS §6.1). Anchors, pivot,
// anchored position and sizeDelta define the local rectangle; local position, Euler rotation and
// scale place it in the parent. The canvas is screen space: world units are pixels of the
// 1080 x 1920 reference screen, origin bottom-left, y up. Rotations about X and Y are drawn as the
// orthographic projection of the 3D rotation (Y 180 mirrors horizontally).

#include <array>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// A 2D affine transform from the projection of a 3D transform: p' = M * p + t; z is carried apart.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
    float tx = 0, ty = 0;
    float tz = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform, "RectTransform")
public:
    // ---- stored values ----
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector3 localScale() const { return _localScale; }
    Vector3 localEulerAngles() const;  // z in [0, 360)
    Vector3 rawEulerAngles() const { return _euler; }

    void SetAnchorMin(Vector2 v) { Set(_anchorMin, v); }
    void SetAnchorMax(Vector2 v) { Set(_anchorMax, v); }
    void SetAnchors(Vector2 mn, Vector2 mx) {
        Set(_anchorMin, mn);
        Set(_anchorMax, mx);
    }
    void SetPivot(Vector2 v) { Set(_pivot, v); }  // keeps anchoredPosition
    void SetAnchoredPosition(Vector2 v) { Set(_anchoredPosition, v); }
    void SetSizeDelta(Vector2 v) { Set(_sizeDelta, v); }
    void SetLocalScale(Vector3 v) { Set(_localScale, v); }
    void SetLocalEulerAngles(Vector3 v) { Set(_euler, v); }
    void SetLocalRotationZ(float z) { Set(_euler.z, z); }
    float localZ() const { return _localZ; }
    void SetLocalZ(float z) { Set(_localZ, z); }

    // ---- derived ----
    // Parent rectangle size (0 for a root).
    Vector2 ParentSize() const;
    Vector2 ParentPivot() const;
    // Size of this rectangle: parent size x (anchorMax - anchorMin) + sizeDelta.
    Vector2 Size() const;
    // Local rect (x = -pivot.x * width, y = -pivot.y * height, width, height).
    Rect rect() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Pivot point in the parent's local space.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    // Pivot point in world pixels.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    // Sets the world position and keeps z.
    void SetPosition(Vector2 world) { SetPosition(Vector3(world.x, world.y, position().z)); }
    Vector3 lossyScale() const;
    // The rotated y axis in world space.
    Vector2 up() const;

    // Both are cached: computed when first asked after a change to this rectangle, to one above
    // it, or to its place in the tree (MarkChanged).
    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }
    // Bottom-left, top-left, top-right, bottom-right of the local rect in world space, in that order
    // (never re-sorted: a mirrored or rotated rect keeps its corner order).
    std::array<Vector3, 4> GetWorldCorners() const;
    // The same corners in the parent's local space.
    std::array<Vector3, 4> GetLocalCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldBounds() const;
    enum class Axis { Horizontal = 0, Vertical = 1 };
    // Makes the rect this size along an axis with the current anchors (keeps the pivot point).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Editor-set values: anchors, pivot, anchored position, size delta, scale, Euler angles, z.
    void Fields(FieldVisitor& v) override;
    // Whether a screen (= world) point lies inside the rect: [xMin, xMax) x [yMin, yMax) locally.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint) {
        return rt.ContainsScreenPoint(screenPoint);
    }

    // Forgets the cached size and matrices of this rectangle and of everything below it (their
    // local matrices depend on this size, their world matrices on this one). Every setter calls
    // it; Node calls it when the node changes parent.
    void MarkChanged();

private:
    template <class T>
    void Set(T& field, const T& v) {
        if (field == v) return;
        field = v;
        MarkChanged();
    }
    // Fills the caches below when stale.
    void Refresh() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    Vector3 _localScale{1, 1, 1};
    Vector3 _euler{0, 0, 0};
    float _localZ = 0;

    // Derived values, valid while _stale is false. A stale rectangle's descendants are all stale
    // (MarkChanged marks a whole subtree and stops at one already marked).
    mutable bool _stale = true;
    mutable Vector2 _size;
    mutable Affine2 _local, _world;
};

}  // namespace engine
