#pragma once
// ScreenShooter (debug aid): captures a rectangle of the screen into a picture.
//
// DoSnapshot waits for the end of the current frame, takes the rectangle's world corners 0
// (bottom-left) and 2 (top-right) as screen points (the canvas is screen space: world units are
// screen pixels), and reads the pixels of (x0, y0, x2 - x0, y2 - y0), each fraction cut off, from the
// software renderer's picture of the frame into an opaque RGB texture (alpha 255), top row first.
// The picture is the whole texture with its pivot in the centre; onSnapshotTaken gets it when
// given. The routine is bound to the rectangle: it ends without a picture when that goes away.

#include <functional>
#include <memory>

#include "engine/base/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Texture.h"

class ScreenShooter {
public:
    struct Sprite {
        std::shared_ptr<engine::Texture> texture;
        engine::Vector2 pivot{0.5f, 0.5f};
    };
    static engine::Task DoSnapshot(engine::RectTransform* canvasToCaptureRectTransform,
                                   std::function<void(const Sprite&)> onSnapshotTaken);
    // The capture itself, for a rectangle in screen pixels (tests, tools).
    static Sprite Capture(engine::Rect screenRect);
};
