#pragma once
// Text: a plain string drawn in its node's rect with DejaVu Sans. The string is never parsed for
// markup (ad texts are untrusted): what is set is what shows. Lines wrap at the rect's width and
// may overflow it vertically; alignment places the block inside the rect.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
    ENGINE_COMPONENT(Text, "Text")
public:
    const std::string& text() const { return _text; }
    void SetText(std::string t) { _text = std::move(t); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    TextAlign alignment() const { return _alignment; }
    void SetAlignment(TextAlign a) { _alignment = a; }

    void Draw(DrawContext& ctx) const override;
    void Fields(FieldVisitor& v) override;

private:
    std::string _text;
    int _fontSize = 36;
    TextAlign _alignment = TextAlign::UpperLeft;
};

}  // namespace engine

ENGINE_ENUM(engine::TextAlign, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
            {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8});
