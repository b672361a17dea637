/*
 * Scales ad rectangles to canvas points, using the width ratio for both axes, and flips them to y
 * up.
 */
#include "platform/sdk/AdLayout.h"

#include "platform/device/Device.h"

namespace platform {

namespace {
constexpr float kCanvasW = 1080, kCanvasH = 1920;
}

float CanvasPointsPerDp() {
    const auto& app = Device::App();
    // Without a usable width the canvas width stands in, leaving the density as the scale.
    const float screenW = app.ScreenWidth() > 0 ? static_cast<float>(app.ScreenWidth()) : kCanvasW;
    return app.Density() * kCanvasW / screenW;
}

engine::Rect ToCanvas(const MaxViewLayout& layout) {
    if (!layout.shown) return {};
    const float dp = CanvasPointsPerDp();
    const float w = layout.width * dp, h = layout.height * dp;
    // At scale 3, a view 50 high at y 0 gets its lower edge at 1920 - 0 - 150 = 1770.
    return {layout.x * dp, kCanvasH - layout.y * dp - h, w, h};
}

}  // namespace platform
