/*
 * Draws a DrawList on the CPU into an RGBA byte buffer, four bytes a pixel. Render clears the
 * buffer and passes each item to Draw, which works out a pixel clip and hands it to the quad, text
 * or polyline routine. Quads and texts go through FillParallelogram, which finds the covered
 * pixels and calls a shader with the position inside the shape; polylines become convex polygons
 * for FillConvex. Both fillers write by index without a bounds check, so they rely on the clip
 * from Draw staying inside the buffer.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ImageCache.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/UiSprites.h"

namespace engine::render {

namespace {
// Signed area of the parallelogram spanned by a and b: zero when they are parallel, and its sign
// tells on which side of a the vector b lies. The fillers use it both to solve for positions and
// to test sides.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
// Clamps before converting, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
inline std::uint8_t ToByte(float v) {
    return v <= 0 ? 0 : (v >= 1 ? 255 : static_cast<std::uint8_t>(v * 255.0f + 0.5f));
}
}  // namespace

// A size of zero or less becomes 1, so the buffer holds at least one pixel.
SoftwareRenderer::SoftwareRenderer(int width, int height)
    : _w(std::max(1, width)),
      _h(std::max(1, height)),
      _map(_w, _h),
      _px(static_cast<std::size_t>(_w) * _h * 4) {
    Clear();
}

void SoftwareRenderer::Clear() {
    std::uint8_t r = ToByte(_clear.r), g = ToByte(_clear.g), b = ToByte(_clear.b), a = ToByte(_clear.a);
    for (std::size_t i = 0; i < _px.size(); i += 4) {
        _px[i] = r;
        _px[i + 1] = g;
        _px[i + 2] = b;
        _px[i + 3] = a;
    }
}

// Items are drawn in list order, so a later item covers or blends over an earlier one; reordering
// them changes the picture.
void SoftwareRenderer::Render(const DrawList& list) {
    Clear();
    PrefetchPictures(list, _map, _w, _h);
    for (auto& item : list.Items()) Draw(item);
}

// A position outside the buffer gives Color::clear() instead of reading past it.
Color SoftwareRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return Color::clear();
    std::size_t i = (static_cast<std::size_t>(y) * _w + x) * 4;
    return {_px[i] / 255.0f, _px[i + 1] / 255.0f, _px[i + 2] / 255.0f, _px[i + 3] / 255.0f};
}

bool SoftwareRenderer::SavePng(const std::string& path) const {
    return render::SavePng(path, _w, _h, _px);
}

// Puts a colour, not yet multiplied by its alpha, over the pixel whose first byte is at index i.
// Red 1 at alpha 0.5 over a byte of 100 gives 127.5 + 50 + 0.5, stored as 178. Full alpha skips
// the mix and overwrites the pixel.
inline void SoftwareRenderer::Blend(std::size_t i, float r, float g, float b, float a) {
    if (a <= 0) return;
    std::uint8_t* p = &_px[i];
    if (a >= 1) {
        p[0] = ToByte(r);
        p[1] = ToByte(g);
        p[2] = ToByte(b);
        p[3] = 255;
        return;
    }
    float ia = 1 - a;
    p[0] = static_cast<std::uint8_t>(r * a * 255.0f + p[0] * ia + 0.5f);
    p[1] = static_cast<std::uint8_t>(g * a * 255.0f + p[1] * ia + 0.5f);
    p[2] = static_cast<std::uint8_t>(b * a * 255.0f + p[2] * ia + 0.5f);
    p[3] = static_cast<std::uint8_t>(a * 255.0f + p[3] * ia + 0.5f);
}

// Calls shade(s, t, byte index) for each pixel whose centre is o + s * u + t * v with s and t in
// [0, 1). The range is half open so that two shapes sharing an edge do not both claim a centre
// lying on it. The clip's far edges cx1 and cy1 are exclusive.
template <class Shade>
void SoftwareRenderer::FillParallelogram(Vector2 o, Vector2 u, Vector2 v, int cx0, int cy0, int cx1, int cy1,
                                         Shade&& shade) {
    float det = Cross(u, v);
    // A zero-sized or flattened shape has no inverse, so it leaves before the division by det.
    if (std::fabs(det) < 1e-6f) return;
    float xs[4] = {o.x, o.x + u.x, o.x + v.x, o.x + u.x + v.x};
    float ys[4] = {o.y, o.y + u.y, o.y + v.y, o.y + u.y + v.y};
    int x0 = std::max(cx0, static_cast<int>(std::floor(*std::min_element(xs, xs + 4))));
    int x1 = std::min(cx1, static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))));
    int y0 = std::max(cy0, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
    int y1 = std::min(cy1, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
    if (x0 >= x1 || y0 >= y1) return;
    float inv = 1.0f / det;
    // With u = (10, 0) and v = (0, -20), det is -200, so s grows by -20 / -200 = 0.1 a pixel and t
    // stays constant along the row.
    float dsx = v.y * inv, dtx = -u.y * inv;  // change of s and t per pixel step in x
    for (int y = y0; y < y1; ++y) {
        float py = y + 0.5f - o.y;
        float px = x0 + 0.5f - o.x;
        // Solves for s and t at the centre of the row's first pixel; the rest of the row is
        // reached through the per-pixel steps.
        float s0 = (px * v.y - py * v.x) * inv;
        float t0 = (u.x * py - u.y * px) * inv;
        // The x range where both s and t lie in [0, 1), widened by a pixel and checked exactly below.
        float lo = 0, hi = static_cast<float>(x1 - x0);
        // Cuts [lo, hi] to the steps where c0 + dc * k stays in range. A start of 0.05 with a step
        // of 0.1 crosses 0 at -0.5 and 1 at 9.5, which widens to -1.5 and 10.5. A coordinate that
        // does not change along the row either leaves the range alone or empties it through hi =
        // -1.
        auto narrow = [&](float c0, float dc) {
            if (std::fabs(dc) < 1e-12f) {
                if (c0 < 0 || c0 >= 1) hi = -1;
                return;
            }
            float a = (0 - c0) / dc, b = (1 - c0) / dc;
            // A negative step meets 1 before 0, so the crossings are put in rising order.
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a - 1);
            hi = std::min(hi, b + 1);
        };
        narrow(s0, dsx);
        narrow(t0, dtx);
        if (hi < lo) continue;
        int xa = x0 + std::max(0, static_cast<int>(std::floor(lo)));
        int xb = std::min(x1, x0 + static_cast<int>(std::ceil(hi)));
        std::size_t row = static_cast<std::size_t>(y) * _w;
        for (int x = xa; x < xb; ++x) {
            float k = static_cast<float>(x - x0);
            // Computed from the row start each time rather than summed up, so rounding errors do
            // not build up along a wide row.
            float s = s0 + dsx * k, t = t0 + dtx * k;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            shade(s, t, (row + x) * 4);
        }
    }
}

// Turns the item's clip into pixel bounds limited to the buffer, then chooses the routine by kind.
void SoftwareRenderer::Draw(const DrawItem& item) {
    if (!DrawableGeometry(item)) return;
    int cx0 = 0, cy0 = 0, cx1 = _w, cy1 = _h;
    // A clip without a positive width means no clipping: the bounds stay the whole buffer.
    // Otherwise the two are intersected, and an empty result ends the item here.
    if (item.clip.width > 0) {
        int a, b, c, d;
        _map.ClipToPixels(item.clip, a, b, c, d);
        cx0 = std::max(cx0, a);
        cy0 = std::max(cy0, b);
        cx1 = std::min(cx1, c);
        cy1 = std::min(cy1, d);
        if (cx1 <= cx0 || cy1 <= cy0) return;
    }
    switch (item.kind) {
        case DrawItem::Kind::Quad:
            DrawQuad(item, cx0, cy0, cx1, cy1);
            break;
        case DrawItem::Kind::Text:
            DrawText(item, item.label, item.fontSize, item.align, item.color, cx0, cy0, cx1, cy1);
            break;
        case DrawItem::Kind::Polyline:
            DrawPolyline(item, cx0, cy0, cx1, cy1);
            break;
    }
}

// Fills the item with a plain colour or a tinted picture, optionally cut by a fill shape, rounded
// corners and a mask, then puts the placeholder label on top. Only corners 0, 1 and 3 are read, so
// the quad is treated as a parallelogram: s runs from corner 0 to 3 and t from corner 0 to 1.
void SoftwareRenderer::DrawQuad(const DrawItem& item, int cx0, int cy0, int cx1, int cy1) {
    if (item.color.a <= 0) return;
    FillShape fill = MakeFillShape(item);
    if (fill.empty) return;
    Vector2 bl = _map.ToPixel(item.corners[0]), tl = _map.ToPixel(item.corners[1]),
            br = _map.ToPixel(item.corners[3]);
    Vector2 u = br - bl, v = tl - bl;
    float wpx = u.Length(), hpx = v.Length();

    // The picture: a run-time texture, a catalogue sprite's PNG, or none (plain colour).
    const std::uint8_t* tex = nullptr;
    int tw = 0, th = 0;
    // Holds the sprite's picture until the function ends, because tex points into its pixels.
    std::shared_ptr<const RgbaImage> img;
    Color c = item.color;
    bool rounded = item.rounded;
    // The run-time texture wins over the sprite, but only when its bytes cover width * height * 4;
    // a shorter buffer falls through to the sprite, so the sampling below cannot run past the end.
    if (item.texture && item.texture->width > 0 && item.texture->height > 0 &&
        item.texture->rgba.size() >=
            static_cast<std::size_t>(item.texture->width) * item.texture->height * 4) {
        tex = item.texture->rgba.data();
        tw = item.texture->width;
        th = item.texture->height;
    } else if (!item.sprite.empty()) {
        img = SpritePicture(item.sprite, c, rounded, wpx, hpx);
        if (img) {
            tex = img->pixels.data();
            tw = img->width;
            th = img->height;
        }
    }
    float radius = rounded ? PlaceholderRadius(wpx, hpx, _map.sx * 2) : 0;
    const DrawMask* mask = UsableMask(item);

    if (!tex && !mask) {
        // Plain colour: the source bytes are the same for every pixel.
        std::uint8_t sr = ToByte(c.r), sg = ToByte(c.g), sb = ToByte(c.b);
        bool opaque = c.a >= 1;
        // The source's share of the mix is worked out once, outside the pixel loop: red 1 at alpha
        // 0.5 gives pr = 127.5 and ia = 0.5, the same result as Blend without repeating the
        // multiplication.
        float ia = 1 - math::Clamp01(c.a);
        float pr = math::Clamp01(c.r) * c.a * 255.0f, pg = math::Clamp01(c.g) * c.a * 255.0f,
              pb = math::Clamp01(c.b) * c.a * 255.0f, pa = math::Clamp01(c.a) * 255.0f;
        // A whole, square-cornered fill needs no shape test per pixel.
        bool anyCut = !fill.whole || rounded;
        FillParallelogram(bl, u, v, cx0, cy0, cx1, cy1, [&](float s, float t, std::size_t i) {
            if (anyCut) {
                if (!FillContains(fill, s, t)) return;
                if (rounded && !InsideRounded(s * wpx, t * hpx, wpx, hpx, radius)) return;
            }
            std::uint8_t* p = &_px[i];
            if (opaque) {
                p[0] = sr;
                p[1] = sg;
                p[2] = sb;
                p[3] = 255;
            } else {
                p[0] = static_cast<std::uint8_t>(pr + p[0] * ia + 0.5f);
                p[1] = static_cast<std::uint8_t>(pg + p[1] * ia + 0.5f);
                p[2] = static_cast<std::uint8_t>(pb + p[2] * ia + 0.5f);
                p[3] = static_cast<std::uint8_t>(pa + p[3] * ia + 0.5f);
            }
        });
        // Drawn after the fill so that it lies on top, with the quad's alpha so that both fade
        // together.
        if (rounded && !PlaceholderLabel(item).empty()) {
            Color lc = LabelColorOn(c);
            lc.a = c.a;
            DrawText(item, PlaceholderLabel(item), item.fontSize, TextAlign::MiddleCenter, lc, cx0, cy0, cx1,
                     cy1);
        }
        return;
    }
    // Reached with a picture, a mask or both. The shape tests come first, so pixels that are cut
    // away are never sampled.
    FillParallelogram(bl, u, v, cx0, cy0, cx1, cy1, [&](float s, float t, std::size_t i) {
        if (!FillContains(fill, s, t)) return;
        if (rounded && !InsideRounded(s * wpx, t * hpx, wpx, hpx, radius)) return;
        float r = c.r, g = c.g, b = c.b, a = c.a;
        if (tex) {
            // Nearest-pixel lookup. Picture rows run downwards while t runs up, hence 1 - t: with
            // 100 rows, t = 0.25 reads row 75. At t = 0 the product is 100, which the min brings
            // back to the last row, 99.
            int x = std::min(static_cast<int>(s * tw), tw - 1),
                y = std::min(static_cast<int>((1 - t) * th), th - 1);
            const std::uint8_t* p = tex + (static_cast<std::size_t>(y) * tw + x) * 4;
            r *= p[0] / 255.0f;
            g *= p[1] / 255.0f;
            b *= p[2] / 255.0f;
            a *= p[3] / 255.0f;
        }
        // The mask is stretched over the full quad at its own resolution, independent of the
        // picture's, and scales only the alpha. Without a picture it shapes the plain colour.
        if (mask) {
            int x = std::min(static_cast<int>(s * mask->width), mask->width - 1);
            int y = std::min(static_cast<int>((1 - t) * mask->height), mask->height - 1);
            a *= mask->cells[static_cast<std::size_t>(y) * mask->width + x] / 255.0f;
        }
        Blend(i, r, g, b, a);
    });
    if (rounded && !PlaceholderLabel(item).empty()) {
        Color lc = LabelColorOn(c);
        lc.a = c.a;
        DrawText(item, PlaceholderLabel(item), item.fontSize, TextAlign::MiddleCenter, lc, cx0, cy0, cx1,
                 cy1);
    }
}

// Serves both text items and placeholder labels, which is why the text, size, alignment and colour
// are passed separately; the item itself supplies only the corners. The coverage holds one alpha
// byte per pixel, and the colour is applied here.
void SoftwareRenderer::DrawText(const DrawItem& item, const std::string& text, float fontSize,
                                TextAlign align, Color color, int cx0, int cy0, int cx1, int cy1) {
    if (text.empty() || color.a <= 0) return;
    TextPlacement place = TextRaster::Place(text, fontSize, align, _map.sy, _map.ToPixel(item.corners[0]),
                                            _map.ToPixel(item.corners[1]), _map.ToPixel(item.corners[3]));
    if (!place.coverage) return;
    const auto& cov = place.coverage;
    const Coverage& k = *cov;
    FillParallelogram(place.origin, place.u, place.v, cx0, cy0, cx1, cy1,
                      [&](float s, float t, std::size_t i) {
                          int x = std::min(static_cast<int>(s * k.width), k.width - 1);
                          int y = std::min(static_cast<int>((1 - t) * k.height), k.height - 1);
                          std::uint8_t a = k.alpha[static_cast<std::size_t>(y) * k.width + x];
                          if (a) Blend(i, color.r, color.g, color.b, color.a * (a / 255.0f));
                      });
}

// Fills a convex polygon of either winding by testing each pixel centre in its bounding box
// against the edges. An outline that is not convex would lose parts, since a centre must be on the
// inner side of every edge.
void SoftwareRenderer::FillConvex(const std::vector<Vector2>& poly, Color c, int cx0, int cy0, int cx1,
                                  int cy1) {
    if (poly.size() < 3 || c.a <= 0) return;
    float area = 0;
    float minx = poly[0].x, maxx = poly[0].x, miny = poly[0].y, maxy = poly[0].y;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[(i + 1) % poly.size()];
        // Adds up to twice the signed area: a 2 x 2 square gives 8 or -8 depending on its winding.
        // Only the sign and closeness to zero matter.
        area += Cross(a, b);
        minx = std::min(minx, a.x);
        maxx = std::max(maxx, a.x);
        miny = std::min(miny, a.y);
        maxy = std::max(maxy, a.y);
    }
    if (std::fabs(area) < 1e-6f) return;
    float sign = area > 0 ? 1.0f : -1.0f;
    int x0 = std::max(cx0, static_cast<int>(std::floor(minx))),
        x1 = std::min(cx1, static_cast<int>(std::ceil(maxx)));
    int y0 = std::max(cy0, static_cast<int>(std::floor(miny))),
        y1 = std::min(cy1, static_cast<int>(std::ceil(maxy)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vector2 p{x + 0.5f, y + 0.5f};
            bool in = true;
            for (std::size_t i = 0; i < poly.size() && in; ++i) {
                const Vector2& a = poly[i];
                const Vector2& b = poly[(i + 1) % poly.size()];
                // Multiplying by sign makes the inner side positive for both windings. A centre
                // exactly on an edge counts as inside.
                if (Cross(b - a, p - a) * sign < 0) in = false;
            }
            if (in) Blend((static_cast<std::size_t>(y) * _w + x) * 4, c.r, c.g, c.b, c.a);
        }
    }
}

// Draws each segment as a rectangle and fills the bends with discs. The width is scaled from
// canvas to pixels and halved: a width of 8 at a scale of 0.5 gives hw = 2.
void SoftwareRenderer::DrawPolyline(const DrawItem& item, int cx0, int cy0, int cx1, int cy1) {
    if (item.points.size() < 2 || item.color.a <= 0 || item.width <= 0) return;
    float hw = item.width * _map.sx / 2;
    std::vector<Vector2> pts;
    for (auto& p : item.points) pts.push_back(_map.ToPixel(p));
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        Vector2 d = b - a;
        float len = d.Length();
        // Two equal points have no direction, and dividing by their length would spoil the normal.
        if (len < 1e-6f) continue;
        // The segment's normal, half the line width long: d = (10, 0) with hw = 2 gives (0, 2).
        // The four corners below go round the outline in order, as FillConvex needs.
        Vector2 n{-d.y / len * hw, d.x / len * hw};
        FillConvex({a + n, b + n, b - n, a - n}, item.color, cx0, cy0, cx1, cy1);
    }
    // Round joints between segments.
    if (hw >= 1.0f) {
        // Only inner points get a disc, so the two ends of the line stay flat.
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
            std::vector<Vector2> disc;
            // Sixteen points on a circle of radius hw stand in for the disc and form a convex
            // polygon.
            for (int k = 0; k < 16; ++k) {
                float a = k * (2 * math::kPi / 16);
                disc.push_back({pts[i].x + std::cos(a) * hw, pts[i].y + std::sin(a) * hw});
            }
            FillConvex(disc, item.color, cx0, cy0, cx1, cy1);
        }
    }
}

}  // namespace engine::render
