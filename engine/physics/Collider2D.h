#pragma once
// 2D colliders on UI nodes, in world pixels, for overlap queries (ENGINE-SEMANTICS §12). The
// node's world matrix (position, rotation, scale) is applied to the shape; the geometry test is
// Box2D's shape overlap (b2TestOverlap), so touching counts as overlapping.
//
//   BoxCollider2D     ("BoxCollider2D")     size and offset in the node's local space; a size
//                                            with a side <= 0 takes the node's rect
//   CircleCollider2D  ("CircleCollider2D")  radius (times the larger of |scale x| and |scale y|)
//                                            around the offset; radius <= 0 takes half the
//                                            rect's smaller side around the rect's centre
//   PolygonCollider2D ("PolygonCollider2D") one closed path of local points plus the offset,
//                                            convex or not (split into triangles); empty takes
//                                            the rect's corners
//
// Offsets and points are relative to the node's pivot (local space). The collider's layer is
// its node's layer; its depth is the node's world z. Only enabled colliders on nodes active in
// hierarchy take part.

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class Collider2D;

// Which colliders a query accepts.
struct ContactFilter2D {
    bool useTriggers = false;  // trigger colliders are accepted only when on
    bool useLayerMask = false;
    int layerMask = -1;
    bool useDepth = false;         // world z within [minDepth, maxDepth]
    bool useOutsideDepth = false;  // ...or outside it
    float minDepth = -1e30f;
    float maxDepth = 1e30f;
    // Accepted and kept, ignored by overlap queries (they have no contact normal).
    bool useNormalAngle = false;
    bool useOutsideNormalAngle = false;
    float minNormalAngle = 0;
    float maxNormalAngle = 359.9999f;

    // Sets the mask and switches the layer test on.
    void SetLayerMask(int mask) {
        layerMask = mask;
        useLayerMask = true;
    }
    void ClearLayerMask() { useLayerMask = false; }
    void SetDepth(float minZ, float maxZ) {
        minDepth = minZ;
        maxDepth = maxZ;
        useDepth = true;
    }
    void ClearDepth() { useDepth = false; }
    void SetNormalAngle(float minAngle, float maxAngle) {
        minNormalAngle = minAngle;
        maxNormalAngle = maxAngle;
        useNormalAngle = true;
    }
    void ClearNormalAngle() { useNormalAngle = false; }
    // Every collider, triggers included.
    static ContactFilter2D NoFilter() {
        ContactFilter2D f;
        f.useTriggers = true;
        return f;
    }
    bool IsFilteringLayerMask(const Collider2D& c) const;
    bool IsFilteringTrigger(const Collider2D& c) const;
    bool IsFilteringDepth(const Collider2D& c) const;
    // Whether the filter rejects the collider.
    bool Rejects(const Collider2D& c) const {
        return IsFilteringTrigger(c) || IsFilteringLayerMask(c) || IsFilteringDepth(c);
    }

    void Fields(FieldVisitor& v) {
        v.Field("useTriggers", useTriggers);
        v.Field("useLayerMask", useLayerMask);
        v.Field("layerMask", layerMask);
        v.Field("useDepth", useDepth);
        v.Field("useOutsideDepth", useOutsideDepth);
        v.Field("minDepth", minDepth);
        v.Field("maxDepth", maxDepth);
        v.Field("useNormalAngle", useNormalAngle);
        v.Field("useOutsideNormalAngle", useOutsideNormalAngle);
        v.Field("minNormalAngle", minNormalAngle);
        v.Field("maxNormalAngle", maxNormalAngle);
    }
};

// A convex piece of a collider in world pixels: a polygon (3..8 points) or a circle.
struct WorldShape2D {
    bool circle = false;
    Vector2 center;
    float radius = 0;
    std::vector<Vector2> points;
};

class Collider2D : public Component {
public:
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 o) { _offset = o; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool on) { _isTrigger = on; }
    // The node's layer number (-1 when its name is no layer).
    int layer() const;
    // The node's world z.
    float depth() const;

    // Colliders (enabled, on active nodes, other than this one) that touch or overlap this one
    // and pass the filter, in tree order. Fills at most results.size() slots and returns how many
    // it filled. A disabled or inactive collider finds nothing.
    int OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) const;
    // Whether two colliders touch or overlap (both must be live).
    bool Overlaps(const Collider2D& other) const;
    // Whether a world point lies in (or on) the collider.
    bool OverlapPoint(Vector2 worldPoint) const;

    // The collider's convex pieces in world pixels, and their bounds.
    virtual void WorldShapes(std::vector<WorldShape2D>& out) const = 0;
    Rect WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override {
        v.Field("offset", _offset);
        v.Field("isTrigger", _isTrigger);
    }

    // Every live collider, in tree order.
    static std::vector<Collider2D*> All();

protected:
    Vector2 _offset;
    bool _isTrigger = false;
};

class BoxCollider2D final : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D, "BoxCollider2D")
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 s) { _size = s; }
    float edgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float r) { _edgeRadius = r < 0 ? 0 : r; }
    void WorldShapes(std::vector<WorldShape2D>& out) const override;
    void Fields(FieldVisitor& v) override {
        Collider2D::Fields(v);
        v.Field("size", _size);
        v.Field("edgeRadius", _edgeRadius);
    }

private:
    Vector2 _size{0, 0};
    float _edgeRadius = 0;
};

class CircleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D, "CircleCollider2D")
public:
    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }
    void WorldShapes(std::vector<WorldShape2D>& out) const override;
    void Fields(FieldVisitor& v) override {
        Collider2D::Fields(v);
        v.Field("radius", _radius);
    }

private:
    float _radius = 0;
};

class PolygonCollider2D final : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D, "PolygonCollider2D")
public:
    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> pts) { _points = std::move(pts); }
    void WorldShapes(std::vector<WorldShape2D>& out) const override;
    void Fields(FieldVisitor& v) override {
        Collider2D::Fields(v);
        v.Field("points", _points);
    }

private:
    std::vector<Vector2> _points;
};

// Splits a simple polygon (either winding, convex or not) into convex pieces of at most 8
// points: the polygon itself when it is convex and small enough, else triangles by ear
// clipping. Repeated and collinear points are dropped; degenerate input gives nothing.
std::vector<std::vector<Vector2>> ConvexPieces(std::vector<Vector2> polygon);

}  // namespace engine
