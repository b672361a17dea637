#pragma once
// Geometry shared by the software and the SDL back ends, so both draw the same picture from one
// DrawList: the canvas-to-pixel mapping, image fill shapes and the placeholder look.
//
// A quad's local coordinates (u, v) run 0..1 from its bottom-left corner: u towards the
// bottom-right corner, v towards the top-left corner. Pictures are sampled at (u, 1 - v).

#include <vector>

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/ImageCache.h"
#include "engine/ui/DrawList.h"

namespace engine::render {

// Canvas (1080 x 1920, y up) to pixels of a w x h target (y down).
struct ScreenMap {
    float sx = 0.5f, sy = 0.5f;
    float heightCanvas = 1920;
    ScreenMap() = default;
    ScreenMap(int w, int h) : sx(w / 1080.0f), sy(h / 1920.0f) {}
    Vector2 ToPixel(Vector2 p) const { return {p.x * sx, (heightCanvas - p.y) * sy}; }
    // A clip rect in canvas units to a pixel rect [x0, x1) x [y0, y1); empty when x1 <= x0.
    void ClipToPixels(const Rect& clip, int& x0, int& y0, int& x1, int& y1) const;
};

// The part of a quad an image fill keeps, in (u, v).
struct FillShape {
    bool whole = true;   // nothing cut
    bool empty = false;  // everything cut
    bool radial = false;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // kept box (linear fills)
    Vector2 centre{0.5f, 0.5f};            // radial fills
    float startDeg = 0;                    // direction the sweep starts from (0 = +u, 90 = +v)
    float sweepDeg = 360;
    bool clockwise = true;
};

FillShape MakeFillShape(const DrawItem& item);
bool FillContains(const FillShape& f, float u, float v);
// The kept region as a polygon in (u, v), star-shaped around its first point (for a fan).
std::vector<Vector2> FillPolygon(const FillShape& f);

// Whether every coordinate an item draws from is a finite number (a NaN or infinite position,
// from a collapsed or broken transform, draws nothing).
bool DrawableGeometry(const DrawItem& item);

// Corner radius of a placeholder rounded rectangle of a given pixel size.
float PlaceholderRadius(float wPx, float hPx, float scale);
// Whether local pixel (x, y) of a w x h rounded rectangle is inside it.
bool InsideRounded(float x, float y, float w, float h, float r);
// The label colour that reads on a placeholder of colour c.
Color LabelColorOn(Color c);

// The picture of an item's catalogue sprite drawn at wPx x hPx pixels, when the sprite has a
// readable PNG or SVG file; otherwise null, and the item draws as a placeholder: `rounded` is set
// and `color` tinted by the sprite's colour (a named file that cannot be read: neutral grey).
std::shared_ptr<const RgbaImage> SpritePicture(const std::string& sprite, Color& color, bool& rounded,
                                               float wPx, float hPx);

// Rasterises, side by side, the SVG pictures of the list's sprite quads that a renderer of
// `map`'s screen (width x height pixels) is about to draw and does not hold yet.
void PrefetchPictures(const DrawList& list, const ScreenMap& map, int width, int height);

// Whether placeholders are labelled with their asset names (a developer's debug key; off in
// normal play, so no asset name is ever drawn over the game).
void SetShowAssetNames(bool show);
bool ShowAssetNames();
// The label a placeholder quad draws: its label while names are shown, else nothing.
inline const std::string& PlaceholderLabel(const DrawItem& item) {
    static const std::string none;
    return ShowAssetNames() ? item.label : none;
}
// The item's coverage mask when it is well formed (cells for every column and row), else null.
const DrawMask* UsableMask(const DrawItem& item);

}  // namespace engine::render
