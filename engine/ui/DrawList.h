#pragma once
// What a frame draws, independent of the back end: the UI tree is walked in draw order
// (canvas sorting order, then tree order) and every visible Graphic appends items here; the SDL
// renderer and the software renderer both consume the list. Coordinates are world pixels of the
// 1080 x 1920 canvas, origin bottom-left, y up (back ends flip for the screen).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Texture.h"

namespace engine {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

enum class TextAlign {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A coverage mask over a quad (scratch cards): one byte per cell, 0 = hidden, 255 = shown;
// rows are stored top row first (row 0 lies along the quad's top edge).
// Cells are stored top row first (like pictures); cell (0, 0) covers the quad's top-left corner.
struct DrawMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> cells;
};

struct DrawItem {
    enum class Kind { Quad, Text, Polyline };
    Kind kind = Kind::Quad;
    // Quad and Text: the four world corners, bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> corners{};
    Color color = Color::white();  // final colour, alpha already multiplied by canvas groups
    std::string sprite;            // catalogue name; empty = plain colour
    std::string label;             // Text: the string; Quad: placeholder label (may be empty)
    bool rounded = false;          // placeholder look: rounded rectangle with its label
    float fontSize = 36;
    TextAlign align = TextAlign::MiddleCenter;
    // Image fill (1 = whole).
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Polyline: world points and width.
    std::vector<Vector2> points;
    float width = 1;
    // Optional coverage mask (shared, read-only while drawing).
    std::shared_ptr<const DrawMask> mask;
    // Clip rectangle in world pixels (width <= 0: none).
    Rect clip{0, 0, 0, 0};
    // Quad: a run-time picture drawn instead of a catalogue sprite (RawImage).
    std::shared_ptr<const Texture> texture;
};

class DrawList {
public:
    void Clear() { _items.clear(); }
    DrawItem& Add(DrawItem item) {
        _items.push_back(std::move(item));
        return _items.back();
    }
    // A default item appended in place (no temporary), for drawers filling many items a frame.
    DrawItem& Emplace() { return _items.emplace_back(); }
    const std::vector<DrawItem>& Items() const { return _items; }
    std::size_t Size() const { return _items.size(); }

private:
    std::vector<DrawItem> _items;
};

// Passed to Graphic::Draw: the inherited alpha of canvas groups above and the active clip.
struct DrawContext {
    DrawList* list = nullptr;
    float alpha = 1;
    Rect clip{0, 0, 0, 0};
};

}  // namespace engine
