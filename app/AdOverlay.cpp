/*
 * Draws test placeholders for the ads into the frame's draw list. Each call reads the current ad
 * state afresh and keeps nothing between frames. Banner and medium rectangle come first, then the
 * full-screen panel, so the panel covers them when it shows.
 */
#include "app/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/device/Device.h"
#include "platform/sdk/AdLayout.h"
#include "platform/sdk/Sdk.h"

namespace app {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Vector2;

constexpr float kCanvasW = 1080, kCanvasH = 1920;

// Corners run from (x, y) up the left side and back down the right; y grows upwards, so (x, y) is
// the bottom left.
void Quad(engine::DrawList& list, float x, float y, float w, float h, Color c) {
    DrawItem q;
    q.kind = DrawItem::Kind::Quad;
    q.corners = {Vector2{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
    q.color = c;
    list.Add(q);
}

void Label(engine::DrawList& list, const std::string& text, float x, float y, float w, float h, float size) {
    DrawItem t;
    t.kind = DrawItem::Kind::Text;
    t.corners = {Vector2{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
    t.label = text;
    t.fontSize = size;
    t.align = engine::TextAlign::MiddleCenter;
    t.color = Color::white();
    list.Add(t);
}

}  // namespace

void AppendAdOverlay(engine::DrawList& list) {
    const platform::SdkOverlay ov = platform::Sdk::Overlay();
    const auto& max = platform::Sdk::StandIns().max;
    // A layout without width adds nothing to the list.
    if (const engine::Rect b = platform::ToCanvas(max.GetBannerLayout()); b.width > 0) {
        Quad(list, b.x, b.y, b.width, b.height, {0, 0, 0, 1});
        Label(list, "Test banner (MAX)", b.x, b.y, b.width, b.height, 40);
    }
    if (const engine::Rect m = platform::ToCanvas(max.GetMRecLayout()); m.width > 0) {
        Quad(list, m.x, m.y, m.width, m.height, {0.15f, 0.2f, 0.35f, 1});
        Label(list, "Test medium rectangle (MAX)", m.x, m.y, m.width, m.height, 40);
    }
    if (!ov.fullScreen.showing) return;
    // An alpha of 0.97 lets a trace of the game through.
    Quad(list, 0, 0, kCanvasW, kCanvasH, {0.05f, 0.05f, 0.08f, 0.97f});
    Label(list, "Test ad: " + ov.fullScreen.format, 0, 1000, kCanvasW, 200, 60);
    if (!ov.fullScreen.closable) {
        // Rounds up, so 4.2 seconds left reads "5 s" and 0 appears only once the countdown has run
        // out.
        const int seconds = static_cast<int>(std::ceil(ov.fullScreen.countdown));
        Label(list, "Reward in " + std::to_string(seconds) + " s", 0, 800, kCanvasW, 150, 50);
        // Leaves before the close button, which is drawn only for a closable ad.
        return;
    }
    const engine::Rect& close = platform::kFullScreenCloseButton;
    Quad(list, close.x, close.y, close.width, close.height, {0.8f, 0.2f, 0.2f, 1});
    Label(list, "X", close.x, close.y, close.width, close.height, 80);
}

}  // namespace app
