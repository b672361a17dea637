/*
 * Converts a colour to hex text and replaces its alpha, working on copies.
 */
#include "game/framework/maths/ColorExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Framework {

std::string ColorExtension::ToHtmlStringRGB(engine::Color color) {
    auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    char buf[8];
    // Six digits and the terminator need 7 of the 8 bytes; 0.5 becomes 127.5, rounds to 128 and
    // prints as 80.
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return buf;
}

engine::Color ColorExtension::WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace Framework
