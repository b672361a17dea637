/*
 * Default rect hit test, colour mixing and corner lookup shared by graphics.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/RectTransform.h"

namespace engine {

bool Graphic::HitTest(Vector2 worldPoint) const {
    return Transform().ContainsScreenPoint(worldPoint);
}

Color Graphic::DrawColor(const DrawContext& ctx) const {
    Color c = _color;
    // Each factor is clamped before multiplying: a stored 2 with a tint of 0.5 draws as 0.5, not
    // 1.
    c.r = math::Clamp01(c.r) * math::Clamp01(_tint.r);
    c.g = math::Clamp01(c.g) * math::Clamp01(_tint.g);
    c.b = math::Clamp01(c.b) * math::Clamp01(_tint.b);
    c.a = math::Clamp01(c.a) * math::Clamp01(_tint.a) * math::Clamp01(ctx.alpha);
    return c;
}

std::array<Vector2, 4> Graphic::WorldQuad() const {
    auto c = Transform().GetWorldCorners();
    return {c[0].xy(), c[1].xy(), c[2].xy(), c[3].xy()};
}

}  // namespace engine
