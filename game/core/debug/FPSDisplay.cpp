/*
 * Smooths the frame time in Update and draws it in LateUpdate, so the label already includes the
 * current frame's sample.
 */
#include "game/core/debug/FPSDisplay.h"

#include <spdlog/fmt/fmt.h>

#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/DebugLabel.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(FPSDisplay)

void FPSDisplay::Update() {
    // Closes a tenth of the gap per frame: from 0 with steady 16 ms frames it gives 1.6, then 3.04
    // ms, so the rate reads too high at first.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::LateUpdate() {
    auto& app = platform::Device::App();
    int w = app.ScreenWidth(), h = app.ScreenHeight();
    // Multiplying first loses less: height 1080 gives 2160 / 50 = 43, not 21 * 2 = 42.
    int lineHeight = h * 2 / 50;
    // Screen rectangles are measured from the top; the canvas from the bottom.
    engine::Rect rect(0, static_cast<float>(h - lineHeight), static_cast<float>(w),
                      static_cast<float>(lineHeight));
    engine::DebugLabel::Show(rect, FormatText(deltaTime), static_cast<float>(lineHeight),
                             engine::Color{1, 1, 0, 1});
}

std::string FPSDisplay::FormatText(float dt) {
    float fps = dt > 0 ? 1.0f / dt : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", dt * 1000.0f, fps);
}
