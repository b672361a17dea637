/*
 * Draws the frame again in software and copies a rectangle of it into a new texture. DoSnapshot
 * turns a canvas rectangle into screen pixels and passes them to Capture, which does the drawing,
 * row flipping and clipping and can be called on its own. Nothing is kept between calls: each
 * capture builds its own screen-sized renderer and texture.
 */
#include "game/core/debug/ScreenShooter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "platform/device/Device.h"

engine::Task ScreenShooter::DoSnapshot(engine::RectTransform* canvasToCaptureRectTransform,
                                       std::function<void(const Sprite&)> onSnapshotTaken) {
    co_await engine::EndOfFrame(canvasToCaptureRectTransform);
    auto corners = canvasToCaptureRectTransform->GetWorldCorners();
    engine::Vector3 c0 = corners[0], c2 = corners[2];
    Sprite sprite = Capture(engine::Rect(c0.x, c0.y, c2.x - c0.x, c2.y - c0.y));
    if (onSnapshotTaken) onSnapshotTaken(sprite);
}

ScreenShooter::Sprite ScreenShooter::Capture(engine::Rect screenRect) {
    auto& app = platform::Device::App();
    const int screenW = app.ScreenWidth(), screenH = app.ScreenHeight();
    engine::render::SoftwareRenderer frame(screenW, screenH);
    engine::render::RenderFrame(frame);

    // Position and size are cut separately: x 10.6 with width 20.6 copies columns 10 to 29. A
    // negative size becomes 0 and yields an empty texture.
    const int x0 = static_cast<int>(screenRect.x), y0 = static_cast<int>(screenRect.y);
    const int w = std::max(0, static_cast<int>(screenRect.width));
    const int h = std::max(0, static_cast<int>(screenRect.height));
    auto tex = std::make_shared<engine::Texture>();
    tex->name = "ScreenShooter snapshot";
    tex->width = w;
    tex->height = h;
    tex->rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    const auto& px = frame.Pixels();
    for (int row = 0; row < h; ++row) {
        // With screenH 100, y0 10 and h 20, row 0 maps to screenY 29 and frameRow 70, and row 19
        // to screenY 10 and frameRow 89.
        int screenY = y0 + (h - 1 - row);      // texture rows run top-down, screen y bottom-up
        int frameRow = screenH - 1 - screenY;  // the renderer's rows run top-down
        for (int col = 0; col < w; ++col) {
            int x = x0 + col;
            std::uint8_t* out = &tex->rgba[(static_cast<std::size_t>(row) * w + col) * 4];
            // Alpha is written before the bounds test; otherwise pixels off the screen would keep
            // the buffer's 0 and be transparent.
            out[3] = 255;
            if (x < 0 || x >= screenW || frameRow < 0 || frameRow >= screenH) continue;  // off screen: black
            const std::uint8_t* in = &px[(static_cast<std::size_t>(frameRow) * screenW + x) * 4];
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    ++tex->version;
    return Sprite{tex, {0.5f, 0.5f}};
}
