#pragma once
// Text rasterised with SDL_ttf and DejaVu Sans into coverage bitmaps that both back ends draw.
// Plain text only: the string is drawn as given, never parsed for markup. Lines wrap at the
// given width (0: only at newlines) and are aligned left, centre or right within the block.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/DrawList.h"

namespace engine::render {

struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;  // width * height, top row first
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };
HAlign HorizontalOf(TextAlign a);
VAlign VerticalOf(TextAlign a);

// A text laid out inside an item's quad, in screen pixels: the coverage bitmap and the
// parallelogram it fills (origin at its bottom-left, axes along the bitmap's width and height).
struct TextPlacement {
    std::shared_ptr<const Coverage> coverage;
    Vector2 origin, u, v;
};

class TextRaster {
public:
    // The coverage of a text at a pixel size wrapped at wrapWidth pixels; null when the text is
    // empty or no font could be opened (logged once). Results are cached.
    static std::shared_ptr<const Coverage> Render(const std::string& text, int pixelSize, int wrapWidth,
                                                  HAlign align);
    // The font file in use ("" when none was found).
    static const std::string& FontPath();
    // Rasterises and places a text in the quad whose corners (bottom-left, top-left, top-right,
    // bottom-right) are given in screen pixels; `pixelScale` turns the font size into pixels.
    // No coverage when there is nothing to draw.
    static TextPlacement Place(const std::string& text, float fontSize, TextAlign align, float pixelScale,
                               Vector2 bl, Vector2 tl, Vector2 br);
    static void ClearCache();
};

}  // namespace engine::render
