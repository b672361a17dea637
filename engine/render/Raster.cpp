/*
 * Holds the geometry and colour rules for drawing items: pixel clips, partial fills, placeholder
 * shapes and the choice of picture. MakeFillShape reduces an item's fill settings to a FillShape
 * in a unit square with v pointing up; FillContains tests single points against it and FillPolygon
 * outlines it, both measuring angles from the same start. PrefetchPictures filters a draw list
 * down to visible SVG quads and has ImageCache rasterise them ahead of SpritePicture's requests.
 */
#include "engine/render/Raster.h"

#include "engine/ui/UiSprites.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

// Canvas y runs up and pixel y runs down, so the clip's top edge gives y0: with heightCanvas 100
// and sy 2, a clip from y 10 to 30 becomes rows 140 to 180. Edges are rounded one by one, so clips
// that touch on the canvas also touch in pixels.
void ScreenMap::ClipToPixels(const Rect& clip, int& x0, int& y0, int& x1, int& y1) const {
    x0 = static_cast<int>(std::lround(clip.xMin() * sx));
    x1 = static_cast<int>(std::lround(clip.xMax() * sx));
    y0 = static_cast<int>(std::lround((heightCanvas - clip.yMax()) * sy));
    y1 = static_cast<int>(std::lround((heightCanvas - clip.yMin()) * sy));
    if (clip.height <= 0) y1 = y0;
}

namespace {
float Wrap360(float a) {
    // fmod keeps the sign of its argument: -90 stays -90 and needs the added turn to become 270.
    float w = std::fmod(a, 360.0f);
    if (w < 0) w += 360.0f;
    return w;
}
}  // namespace

FillShape MakeFillShape(const DrawItem& item) {
    FillShape f;
    float amount = math::Clamp01(item.fillAmount);
    if (amount >= 1) return f;
    f.whole = false;
    if (amount <= 0) {
        f.empty = true;
        return f;
    }
    int origin = item.fillOrigin;
    f.clockwise = item.fillClockwise;
    switch (item.fillMethod) {
        case FillMethod::Horizontal:
            if (origin == 1)
                f.u0 = 1 - amount;
            else
                f.u1 = amount;
            return f;
        case FillMethod::Vertical:
            if (origin == 1)
                f.v0 = 1 - amount;
            else
                f.v1 = amount;
            return f;
        case FillMethod::Radial90: {
            // Origin corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
            static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // The diagonal from each corner into the square. A clockwise fill from the bottom-left
            // starts at 45 + 45 = 90, up the left edge, and at amount 0.5 sweeps 45 degrees to the
            // diagonal.
            static const float mid[4] = {45, -45, -135, 135};
            // Wraps any origin into 0..3, negative ones too: -1 becomes 3.
            int o = ((origin % 4) + 4) % 4;
            f.radial = true;
            f.centre = corners[o];
            f.startDeg = f.clockwise ? mid[o] + 45 : mid[o] - 45;
            f.sweepDeg = 90 * amount;
            return f;
        }
        case FillMethod::Radial180: {
            // Origin edge 0 bottom, 1 left, 2 top, 3 right; the sweep starts beside the edge.
            static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            // The inward direction from each edge. Clockwise from the bottom starts at 90 + 90 =
            // 180, pointing left, and half the amount ends pointing straight up.
            static const float normal[4] = {90, 0, -90, 180};
            int o = ((origin % 4) + 4) % 4;
            f.radial = true;
            f.centre = centres[o];
            f.startDeg = f.clockwise ? normal[o] + 90 : normal[o] - 90;
            f.sweepDeg = 180 * amount;
            return f;
        }
        case FillMethod::Radial360: {
            // Start 0 bottom, 1 right, 2 top, 3 left.
            static const float start[4] = {-90, 0, 90, 180};
            int o = ((origin % 4) + 4) % 4;
            f.radial = true;
            f.centre = {0.5f, 0.5f};
            f.startDeg = start[o];
            f.sweepDeg = 360 * amount;
            return f;
        }
    }
    return f;
}

bool FillContains(const FillShape& f, float u, float v) {
    if (f.whole) return true;
    if (f.empty) return false;
    if (!f.radial) return u >= f.u0 && u <= f.u1 && v >= f.v0 && v <= f.v1;
    float du = u - f.centre.x, dv = v - f.centre.y;
    // The centre has no direction, yet it belongs to every non-empty sweep.
    if (du == 0 && dv == 0) return true;
    float a = std::atan2(dv, du) * math::kRad2Deg;
    // The angle travelled from the start in the fill's direction: clockwise from 90, a point
    // straight right of the centre lies at 90 and is covered from amount 0.25 on in a full-circle
    // fill.
    float rel = f.clockwise ? Wrap360(f.startDeg - a) : Wrap360(a - f.startDeg);
    return rel <= f.sweepDeg;
}

namespace {
// Where a ray from c leaves the unit square: the nearer hit of the two sides it heads for. From
// (0.5, 0.5) at 0 degrees that is (1, 0.5).
Vector2 RayToSquare(Vector2 c, float deg) {
    float dx = std::cos(deg * math::kDeg2Rad), dy = std::sin(deg * math::kDeg2Rad);
    float t = 1e9f;
    // A ray almost parallel to a side is not divided by its tiny component; rounding leaves cos(90
    // degrees) slightly off zero.
    if (std::fabs(dx) > 1e-7f) {
        float tx = ((dx > 0 ? 1.0f : 0.0f) - c.x) / dx;
        if (tx >= 0) t = std::min(t, tx);
    }
    if (std::fabs(dy) > 1e-7f) {
        float ty = ((dy > 0 ? 1.0f : 0.0f) - c.y) / dy;
        if (ty >= 0) t = std::min(t, ty);
    }
    if (t > 1e8f) t = 0;
    return {math::Clamp01(c.x + dx * t), math::Clamp01(c.y + dy * t)};
}
}  // namespace

// Radial outlines list the centre first, then the rim in sweep order, ready to draw as a triangle
// fan. A clockwise quarter from the top gives the centre, (0.5, 1), (1, 1), (1, 0.5).
std::vector<Vector2> FillPolygon(const FillShape& f) {
    if (f.empty) return {};
    if (!f.radial) {
        // Box: the first point is a corner, which still fans correctly for a convex shape.
        return {{f.u0, f.v0}, {f.u1, f.v0}, {f.u1, f.v1}, {f.u0, f.v1}};
    }
    struct P {
        float rel;
        Vector2 p;
    };
    std::vector<P> pts;
    auto relOf = [&](float deg) {
        return f.clockwise ? Wrap360(f.startDeg - deg) : Wrap360(deg - f.startDeg);
    };
    auto degAt = [&](float rel) { return f.clockwise ? f.startDeg - rel : f.startDeg + rel; };
    pts.push_back({0, RayToSquare(f.centre, f.startDeg)});
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (auto& c : corners) {
        float du = c.x - f.centre.x, dv = c.y - f.centre.y;
        // A quarter fill is centred on a corner, which has no angle from itself.
        if (std::fabs(du) < 1e-6f && std::fabs(dv) < 1e-6f) continue;
        float rel = relOf(std::atan2(dv, du) * math::kRad2Deg);
        // The margins keep out corners that coincide with the start or end point, which are added
        // separately.
        if (rel > 1e-4f && rel < f.sweepDeg - 1e-4f) pts.push_back({rel, c});
    }
    pts.push_back({f.sweepDeg, RayToSquare(f.centre, degAt(f.sweepDeg))});
    std::sort(pts.begin(), pts.end(), [](const P& a, const P& b) { return a.rel < b.rel; });
    std::vector<Vector2> out;
    out.push_back(f.centre);
    for (auto& p : pts) out.push_back(p.p);
    return out;
}

bool DrawableGeometry(const DrawItem& item) {
    auto ok = [](Vector2 p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < 1e7f && std::fabs(p.y) < 1e7f;
    };
    if (item.kind == DrawItem::Kind::Polyline) {
        for (auto& p : item.points)
            if (!ok(p)) return false;
        return std::isfinite(item.width) && item.width < 1e6f;
    }
    for (auto& c : item.corners)
        if (!ok(c)) return false;
    return std::isfinite(item.fontSize);
}

// A fifth of the shorter side, capped at 36 scaled pixels: at scale 1, 100 x 50 gives 10 and 400 x
// 300 gives 36.
float PlaceholderRadius(float wPx, float hPx, float scale) {
    float r = std::min(std::fabs(wPx), std::fabs(hPx)) * 0.2f;
    return std::min(r, 36.0f * scale);
}

bool InsideRounded(float x, float y, float w, float h, float r) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    if (r <= 0) return true;
    // Clamps the point to the rectangle inset by r; only in the corner squares do both axes
    // differ. With r = 10, point (2, 2) measures from (10, 10): 128 exceeds 100, so it is outside.
    float cx = x < r ? r : (x > w - r ? w - r : x);
    float cy = y < r ? r : (y > h - r ? h - r : y);
    float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

// Weighs the channels by perceived brightness: pure green scores 0.587 and gets dark text, pure
// red 0.299 and gets white.
Color LabelColorOn(Color c) {
    float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return lum > 0.55f ? Color(0.12f, 0.12f, 0.14f, 1) : Color(1, 1, 1, 1);
}

// Changes color and rounded only when it returns null; rounded is never set to false, so the
// caller must initialise it.
std::shared_ptr<const RgbaImage> SpritePicture(const std::string& sprite, Color& color, bool& rounded,
                                               float wPx, float hPx) {
    auto info = UiSprites::Find(sprite);
    std::shared_ptr<const RgbaImage> img;
    if (info && !info->file.empty()) img = ImageCache::GetSized(info->file, wPx, hPx);
    if (img && img->width > 0 && img->height > 0) return img;
    rounded = true;
    // A named file that cannot be read draws neutral, so a broken picture is not mistaken for art.
    Color tint = !info ? Color(0.75f, 0.75f, 0.78f, 1)
                       : (info->file.empty() ? info->color : Color(0.62f, 0.62f, 0.66f, info->color.a));
    color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    return nullptr;
}

void PrefetchPictures(const DrawList& list, const ScreenMap& map, int width, int height) {
    std::vector<ImageCache::SvgWant> wanted;
    for (const DrawItem& item : list.Items()) {
        // The quads the renderers would ask SpritePicture for, at the size they would ask.
        if (item.kind != DrawItem::Kind::Quad || item.sprite.empty() || item.color.a <= 0) continue;
        if (item.texture && item.texture->width > 0 && item.texture->height > 0) continue;
        if (!DrawableGeometry(item)) continue;
        if (item.clip.width > 0) {
            int x0, y0, x1, y1;
            map.ClipToPixels(item.clip, x0, y0, x1, y1);
            if (std::min(width, x1) <= std::max(0, x0) || std::min(height, y1) <= std::max(0, y0)) continue;
        }
        if (MakeFillShape(item).empty) continue;
        // Measured along the quad's own edges, so a rotated quad asks for its unrotated size.
        const Vector2 bl = map.ToPixel(item.corners[0]);
        const float wPx = (map.ToPixel(item.corners[3]) - bl).Length();
        const float hPx = (map.ToPixel(item.corners[1]) - bl).Length();
        // Written as a negated comparison so that NaN is skipped too.
        if (!(wPx > 0) || !(hPx > 0)) continue;
        auto info = UiSprites::Find(item.sprite);
        if (info && ImageCache::IsSvg(info->file)) wanted.push_back({info->file, wPx, hPx});
    }
    ImageCache::Prefetch(wanted);
}

namespace {
bool gShowAssetNames = false;
}
void SetShowAssetNames(bool show) {
    gShowAssetNames = show;
}
bool ShowAssetNames() {
    return gShowAssetNames;
}

// Null means no masking, whether the item has no mask or one with too few cells (8 x 8 needs 64).
// The pointer is borrowed from the item's mask.
const DrawMask* UsableMask(const DrawItem& item) {
    const DrawMask* mask = item.mask.get();
    if (mask && (mask->width <= 0 || mask->height <= 0 ||
                 mask->cells.size() < static_cast<std::size_t>(mask->width) * mask->height))
        return nullptr;
    return mask;
}

}  // namespace engine::render
