/*
 * Builds one quad per image for the draw list and keeps the fill amount within range. Draw looks
 * the sprite up in the catalogue on each call and falls back to a labelled placeholder when the
 * entry is unknown or has no file.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiSprites.h"

namespace engine {

Vector2 Image::spriteSize() const {
    if (auto info = UiSprites::Find(_sprite.name)) return info->size;
    return {0, 0};
}

void Image::SetFillAmount(float amount) {
    // NaN is caught first and becomes 0, which makes Draw add nothing.
    _fillAmount = std::isnan(amount) ? 0.0f : math::Clamp01(amount);
}

void Image::SetNativeSize() {
    if (_sprite.empty()) return;
    auto info = UiSprites::Find(_sprite.name);
    if (!info) {
        Log::Errorf("Image.SetNativeSize: unknown sprite '{}' on {}", _sprite.name, Path());
        return;
    }
    Transform().SetSizeDelta(info->size);
}

void Image::Draw(DrawContext& ctx) const {
    DrawItem item;
    item.kind = DrawItem::Kind::Quad;
    item.corners = WorldQuad();
    item.color = DrawColor(ctx);
    item.clip = ctx.clip;
    item.fillAmount = _fillAmount;
    item.fillMethod = _fillMethod;
    item.fillOrigin = _fillOrigin;
    item.fillClockwise = _fillClockwise;
    if (item.fillAmount <= 0) return;
    if (!_sprite.empty()) {
        auto info = UiSprites::Find(_sprite.name);
        if (info && _preserveAspect && info->size.x > 0 && info->size.y > 0) {
            // Shrink the quad around its centre to the sprite's aspect.
            Rect r = Transform().rect();
            // The smaller scale makes the sprite fit both ways. A 200 by 100 rect with a 50 by 50
            // sprite gives scales 4 and 2, so the quad is 100 by 100 and starts 50 in from the
            // left edge.
            float sx = r.width / info->size.x, sy = r.height / info->size.y;
            float s = std::min(sx, sy);
            float w = info->size.x * s, h = info->size.y * s;
            float x0 = r.x + (r.width - w) / 2, y0 = r.y + (r.height - h) / 2;
            // The shrunken corners are in local space, so the node's world matrix has to be
            // applied to them.
            Affine2 m = Transform().WorldMatrix();
            item.corners = {m.Apply({x0, y0}), m.Apply({x0, y0 + h}), m.Apply({x0 + w, y0 + h}),
                            m.Apply({x0 + w, y0})};
        }
        if (info && !info->file.empty()) {
            item.sprite = _sprite.name;
            item.label = _sprite.name;  // shown if the file cannot be read
        } else {
            // Placeholder: a rounded rectangle in the sprite's colour, labelled with its name.
            Color base = info ? info->color : Color(0.75f, 0.75f, 0.78f, 1);
            // Multiplied rather than replaced, so the image's own colour, tint and alpha still
            // show on a placeholder.
            item.color = {item.color.r * base.r, item.color.g * base.g, item.color.b * base.b,
                          item.color.a * base.a};
            item.rounded = true;
            // A partly filled bar or dial shows no name: it would sit across the cut.
            if (item.fillAmount >= 1) item.label = _sprite.name;
        }
        Vector2 size = Transform().Size();
        // Label size is 18% of the shorter side, held to 14..40: a side of 100 gives 18, while 300
        // would give 54 and is cut to 40. Absolute values allow for negative sizes.
        item.fontSize = std::clamp(std::min(std::fabs(size.x), std::fabs(size.y)) * 0.18f, 14.0f, 40.0f);
    }
    ctx.list->Add(std::move(item));
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", _sprite);
    v.Field("fillAmount", _fillAmount);
    v.Field("fillMethod", _fillMethod);
    v.Field("fillOrigin", _fillOrigin);
    v.Field("fillClockwise", _fillClockwise);
    v.Field("preserveAspect", _preserveAspect);
    v.Method("SetNativeSize", &Image::SetNativeSize);
    // A visitor can write the field directly and bypass SetFillAmount, so the range is restored
    // after the visit.
    _fillAmount = std::isnan(_fillAmount) ? 0.0f : math::Clamp01(_fillAmount);
}

ENGINE_REGISTER_COMPONENT(Image)

}  // namespace engine
