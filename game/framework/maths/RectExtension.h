#pragma once
// Framework::RectExtension: rectangle overlap, touching edges included.

#include "engine/base/Math.h"

namespace Framework {

struct RectExtension {
    // False when a lies entirely above, below, left or right of b.
    static bool Intersects(const engine::Rect& a, const engine::Rect& b) {
        return !(a.xMax() < b.xMin() || a.xMin() > b.xMax() || a.yMax() < b.yMin() || a.yMin() > b.yMax());
    }
};

}  // namespace Framework
