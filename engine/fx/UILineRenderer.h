#pragma once
// UILineRenderer ("UILineRenderer"): a thick polyline through a fixed-length array of points in
// the node's local space (origin at the pivot), drawn with the Graphic's colour. The array is
// allocated once (SetPointCount, or the "points" template field) and points are then set one at
// a time by index; a bad index is a bad call (logged, nothing changes). Headless keeps the array.

#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UILineRenderer final : public Graphic {
    ENGINE_COMPONENT(UILineRenderer, "UILineRenderer")
public:
    UILineRenderer();

    // Replaces the array (its length becomes the new fixed length).
    void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }
    // A new array of n points at the origin.
    void SetPointCount(int n);
    int PointCount() const { return static_cast<int>(_points.size()); }
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoint(int index, Vector2 localPoint);
    // The point at an index ((0, 0) and logged when out of range).
    Vector2 Point(int index) const;

    float lineThickness() const { return _thickness; }
    void SetLineThickness(float t) { _thickness = t > 0 ? t : 0; }

    // The points in world pixels, as drawn.
    std::vector<Vector2> WorldPoints() const;

    void Draw(DrawContext& ctx) const override;
    bool HitTest(Vector2) const override { return false; }
    void Fields(FieldVisitor& v) override;

private:
    std::vector<Vector2> _points;
    float _thickness = 8;
};

}  // namespace engine
