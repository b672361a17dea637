#pragma once
// Framework::ImageExtension: sizing a user-interface image by its sprite's aspect, and its alpha.
// Without a sprite (or with one the catalogue does not know) the size is left alone.

#include "engine/ui/Image.h"

namespace Framework {

struct ImageExtension {
    static void SetSizeByWidth(engine::Image& image, float width);
    static void SetSizeByHeight(engine::Image& image, float height);
    static void SetAlpha(engine::Image& image, float alpha);
};

}  // namespace Framework
