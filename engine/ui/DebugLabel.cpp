/*
 * Text draw items are built from two sources: entries queued by Show in a static list, and enabled
 * DebugLabel components found in the world. AppendTo adds the components first and the queued
 * entries after them, and leaves the queue untouched, so ClearFrame has to run between frames or
 * old entries would be drawn again.
 */
#include "engine/ui/DebugLabel.h"

#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::vector<DebugLabel::Entry>& Frame() {
    static std::vector<DebugLabel::Entry> labels;
    return labels;
}
StaticResetRegistrar resetLabels([] { Frame().clear(); });

DrawItem LabelItem(const Rect& r, const std::string& text, float size, Color color) {
    DrawItem it;
    it.kind = DrawItem::Kind::Text;
    // A rect at (10, 20) sized 100 x 40 gives (10, 20), (10, 60), (110, 60), (110, 20).
    it.corners = {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
                  Vector2{r.xMax(), r.yMin()}};
    it.label = text;
    it.fontSize = size;
    it.color = {math::Clamp01(color.r), math::Clamp01(color.g), math::Clamp01(color.b),
                math::Clamp01(color.a)};
    it.align = TextAlign::UpperLeft;
    return it;
}
}  // namespace

void DebugLabel::Show(Rect rect, std::string text, float fontSize, Color color) {
    Frame().push_back({rect, std::move(text), fontSize, color});
}

// Returns the live list, so a later Show or ClearFrame can invalidate iterators and element
// references taken from it.
const std::vector<DebugLabel::Entry>& DebugLabel::FrameLabels() {
    return Frame();
}
void DebugLabel::ClearFrame() {
    Frame().clear();
}

void DebugLabel::AppendTo(DrawList& list) {
    for (DebugLabel* l : World::Get().FindObjectsOfType<DebugLabel>()) {
        if (!l->IsActiveAndEnabled() || l->_text.empty()) continue;
        auto c = l->Transform().GetWorldCorners();
        // Only two opposite corners are used, giving an axis-aligned rect: (100, 200) and (400,
        // 260) make it 300 wide and 60 high.
        Rect r{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
        list.Add(LabelItem(r, l->_text, l->_fontSize, l->_color));
    }
    for (auto& e : Frame())
        if (!e.text.empty()) list.Add(LabelItem(e.rect, e.text, e.fontSize, e.color));
}

void DebugLabel::Fields(FieldVisitor& v) {
    v.Field("text", _text);
    v.Field("fontSize", _fontSize);
    v.Field("color", _color);
}

ENGINE_REGISTER_COMPONENT(DebugLabel)

}  // namespace engine
