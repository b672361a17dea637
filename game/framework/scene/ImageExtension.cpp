/*
 * Sizes an image from one given side by passing its sprite's height / width ratio on to
 * RectTransformExtension, and edits its alpha.
 */
#include "game/framework/scene/ImageExtension.h"

#include "game/framework/scene/RectTransformExtension.h"

namespace Framework {

void ImageExtension::SetSizeByWidth(engine::Image& image, float width) {
    engine::Vector2 s = image.spriteSize();
    if (s.x <= 0 || s.y <= 0) return;
    // A 200 x 100 sprite has ratio 0.5, so width 50 gives height 25.
    RectTransformExtension::SetSizeByWidth(image.Transform(), width, s.y / s.x);
}

void ImageExtension::SetSizeByHeight(engine::Image& image, float height) {
    engine::Vector2 s = image.spriteSize();
    if (s.x <= 0 || s.y <= 0) return;
    RectTransformExtension::SetSizeByHeight(image.Transform(), height, s.y / s.x);
}

void ImageExtension::SetAlpha(engine::Image& image, float alpha) {
    engine::Color c = image.color();
    c.a = alpha;
    image.SetColor(c);
}

}  // namespace Framework
