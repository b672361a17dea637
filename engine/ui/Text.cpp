/*
 * Queues the string as one text item carrying its rect, colour, clip, size and alignment; an empty
 * string adds nothing.
 */
#include "engine/ui/Text.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Text::Draw(DrawContext& ctx) const {
    if (_text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.corners = WorldQuad();
    item.color = DrawColor(ctx);
    item.clip = ctx.clip;
    item.label = _text;
    item.fontSize = static_cast<float>(_fontSize);
    item.align = _alignment;
    ctx.list->Add(std::move(item));
}

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("text", _text);
    v.Field("fontSize", _fontSize);
    v.Field("alignment", _alignment);
    // The visitor can write the field directly, bypassing SetFontSize, so the minimum of 1 is
    // applied again here.
    if (_fontSize < 1) _fontSize = 1;
}

ENGINE_REGISTER_COMPONENT(Text)

}  // namespace engine
