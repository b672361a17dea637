#include "app/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "platform/device/Device.h"
#include "platform/sdk/Sdk.h"

namespace app {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Vector2;

constexpr float kCanvasW = 1080, kCanvasH = 1920;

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

// Canvas points per density-independent pixel.
float PointsPerDp() {
    const auto& app = platform::Device::App();
    const float screenW = app.ScreenWidth() > 0 ? static_cast<float>(app.ScreenWidth()) : kCanvasW;
    return app.Density() * kCanvasW / screenW;
}

}  // namespace

void RouteInputToAd() {
    if (!platform::Sdk::Overlay().fullScreen.showing) return;
    for (const engine::InputEvent& e : engine::InputQueue::Drain()) {
        const bool pointer = e.type == engine::InputEvent::Type::PointerDown ||
                             e.type == engine::InputEvent::Type::PointerMove ||
                             e.type == engine::InputEvent::Type::PointerUp;
        if (!pointer) {
            engine::InputQueue::Push(e);  // keys still reach the debug hooks
            continue;
        }
        if (e.type == engine::InputEvent::Type::PointerUp &&
            AdCloseButton::Contains(e.position.x, e.position.y))
            platform::Sdk::PressClose();
    }
}

void AppendAdOverlay(engine::DrawList& list) {
    const platform::SdkOverlay ov = platform::Sdk::Overlay();
    const float dp = PointsPerDp();
    if (ov.banner.visible && ov.banner.loaded) {
        const float h = 50 * dp;
        Quad(list, 0, 0, kCanvasW, h, {0, 0, 0, 1});
        Label(list, "Test banner (MAX)", 0, 0, kCanvasW, h, 40);
    }
    if (ov.mrec.visible && ov.mrec.loaded) {
        const float w = 300 * dp, h = 250 * dp;
        float x = (kCanvasW - w) / 2, y = 0;
        if (ov.mrec.custom) {
            x = ov.mrec.x * dp;
            y = kCanvasH - ov.mrec.y * dp - h;  // (x, y) is the top-left corner from the top
        } else if (ov.mrec.position == platform::MaxViewPosition::TopCenter) {
            y = kCanvasH - h;
        } else if (ov.mrec.position == platform::MaxViewPosition::CenterLeft) {
            x = 0;
            y = (kCanvasH - h) / 2;
        }
        Quad(list, x, y, w, h, {0.15f, 0.2f, 0.35f, 1});
        Label(list, "Test medium rectangle (MAX)", x, y, w, h, 40);
    }
    if (!ov.fullScreen.showing) return;
    Quad(list, 0, 0, kCanvasW, kCanvasH, {0.05f, 0.05f, 0.08f, 0.97f});
    Label(list, "Test ad: " + ov.fullScreen.format, 0, 1000, kCanvasW, 200, 60);
    if (!ov.fullScreen.closable) {
        const int seconds = static_cast<int>(std::ceil(ov.fullScreen.countdown));
        Label(list, "Reward in " + std::to_string(seconds) + " s", 0, 800, kCanvasW, 150, 50);
        return;
    }
    Quad(list, AdCloseButton::kX, AdCloseButton::kY, AdCloseButton::kW, AdCloseButton::kH,
         {0.8f, 0.2f, 0.2f, 1});
    Label(list, "X", AdCloseButton::kX, AdCloseButton::kY, AdCloseButton::kW, AdCloseButton::kH, 80);
}

}  // namespace app
