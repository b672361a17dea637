#pragma once
// Text rasterised with SDL_ttf and DejaVu Sans into coverage bitmaps that both back ends draw.
// Plain text only: the string is drawn as given, never parsed for markup. Lines wrap at the
// given width (0: only at newlines) and are aligned left, centre or right within the block.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

class TextRaster {
public:
    // The coverage of a text at a pixel size wrapped at wrapWidth pixels; null when the text is
    // empty or no font could be opened (logged once). Results are cached.
    static std::shared_ptr<const Coverage> Render(const std::string& text, int pixelSize, int wrapWidth, HAlign align);
    // The font file in use ("" when none was found).
    static const std::string& FontPath();
    static void ClearCache();
};

}  // namespace engine::render
