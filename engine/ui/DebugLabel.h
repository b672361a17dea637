#pragma once
// Debug labels: immediate-mode text drawn after every canvas (the FPS display, tool read-outs).
// DebugLabel::Show adds a label to the current frame only (call it every frame it should show);
// the DebugLabel component shows its text in its node's rect every frame while active and
// enabled. Labels draw upper-left aligned.

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/ui/DrawList.h"

namespace engine {

class DebugLabel final : public Component {
    ENGINE_COMPONENT(DebugLabel, "DebugLabel")
public:
    struct Entry {
        Rect rect;  // world units
        std::string text;
        float fontSize = 36;
        Color color = Color::white();
    };
    // Adds a label to this frame's overlay.
    static void Show(Rect rect, std::string text, float fontSize = 36, Color color = Color::white());
    static const std::vector<Entry>& FrameLabels();
    // Engine use: the overlay of a frame is cleared when the next frame's input phase begins.
    static void ClearFrame();
    // Appends the overlay (frame labels and active DebugLabel components) to a draw list.
    static void AppendTo(DrawList& list);

    const std::string& text() const { return _text; }
    void SetText(std::string t) { _text = std::move(t); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float s) { _fontSize = s; }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    void Fields(FieldVisitor& v) override;

private:
    std::string _text;
    float _fontSize = 36;
    Color _color = Color::white();
};

}  // namespace engine
