/*
 * Keeps a polyline in local space and hands it to the draw list as one item in world space. Points
 * are changed by index within the current length, and the world transform is applied afresh at
 * each draw, so moving the node needs no update here.
 */
#include "engine/fx/UILineRenderer.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UILineRenderer)

UILineRenderer::UILineRenderer() {
    _raycastTarget = false;
}

void UILineRenderer::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("points", _points);
    v.Field("lineThickness", _thickness, 8.0f);
}

void UILineRenderer::SetPointCount(int n) {
    if (n < 0) {
        Log::Errorf("{}: UILineRenderer point count {} is negative", Path(), n);
        return;
    }
    // Existing points are discarded even when the length stays the same. A count of 0 leaves an
    // empty line.
    _points.assign(static_cast<std::size_t>(n), Vector2{0, 0});
}

void UILineRenderer::SetPoint(int index, Vector2 p) {
    if (index < 0 || index >= PointCount()) {
        Log::Errorf("{}: UILineRenderer point index {} out of range (0..{})", Path(), index,
                    PointCount() - 1);
        return;
    }
    _points[static_cast<std::size_t>(index)] = p;
}

Vector2 UILineRenderer::Point(int index) const {
    if (index < 0 || index >= PointCount()) {
        Log::Errorf("{}: UILineRenderer point index {} out of range (0..{})", Path(), index,
                    PointCount() - 1);
        return {};
    }
    return _points[static_cast<std::size_t>(index)];
}

std::vector<Vector2> UILineRenderer::WorldPoints() const {
    Affine2 m = Transform().WorldMatrix();
    std::vector<Vector2> out;
    out.reserve(_points.size());
    for (Vector2 p : _points) out.push_back(m.Apply(p));
    return out;
}

void UILineRenderer::Draw(DrawContext& ctx) const {
    if (!ctx.list || _points.size() < 2 || _thickness <= 0) return;
    Vector3 s = Transform().lossyScale();
    DrawItem item;
    item.kind = DrawItem::Kind::Polyline;
    item.points = WorldPoints();
    // The points are already in world space, so the width must be scaled separately. The mean axis
    // scale is used: thickness 8 at scales 2 and 1 gives 12.
    item.width = _thickness * (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
    item.color = DrawColor(ctx);
    item.clip = ctx.clip;
    ctx.list->Add(std::move(item));
}

}  // namespace engine
