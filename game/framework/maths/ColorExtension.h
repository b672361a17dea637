#pragma once
// Framework::ColorExtension: a colour's HTML form and alpha.

#include <string>

#include "engine/base/Math.h"

namespace Framework {

struct ColorExtension {
    // Six upper-case hex digits RRGGBB (channels clamped to 0..1, rounded to 0..255).
    static std::string ToHtmlStringRGB(engine::Color color);
    static engine::Color WithAlpha(engine::Color color, float alpha);
};

}  // namespace Framework
