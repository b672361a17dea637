#pragma once
// The software back end: rasterises a DrawList into an RGBA buffer (headless screenshots, tests,
// the --screenshot flag). Pixel centres are sampled without antialiasing; the SDL back end draws
// the same shapes from the same geometry, so both pictures agree up to edge pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Raster.h"
#include "engine/ui/DrawList.h"

namespace engine::render {

class SoftwareRenderer {
public:
    // The target size in pixels; the 1080 x 1920 canvas is scaled to fit it (540 x 960 = 0.5).
    explicit SoftwareRenderer(int width = 540, int height = 960);

    int width() const { return _w; }
    int height() const { return _h; }
    void SetClearColor(Color c) { _clear = c; }
    Color clearColor() const { return _clear; }

    // Clears, then draws every item in order.
    void Render(const DrawList& list);
    void Clear();
    void Draw(const DrawItem& item);

    const std::vector<std::uint8_t>& Pixels() const { return _px; }  // RGBA, top row first
    // One pixel (x right, y down).
    Color PixelAt(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    template <class Shade>
    void FillParallelogram(Vector2 o, Vector2 u, Vector2 v, int cx0, int cy0, int cx1, int cy1,
                           Shade&& shade);
    void DrawQuad(const DrawItem& item, int cx0, int cy0, int cx1, int cy1);
    void DrawText(const DrawItem& item, const std::string& text, float fontSize, TextAlign align, Color color,
                  int cx0, int cy0, int cx1, int cy1);
    void DrawPolyline(const DrawItem& item, int cx0, int cy0, int cx1, int cy1);
    void FillConvex(const std::vector<Vector2>& poly, Color c, int cx0, int cy0, int cx1, int cy1);
    void Blend(std::size_t i, float r, float g, float b, float a);

    int _w, _h;
    ScreenMap _map;
    Color _clear{0.16f, 0.17f, 0.2f, 1};
    std::vector<std::uint8_t> _px;
};

}  // namespace engine::render
