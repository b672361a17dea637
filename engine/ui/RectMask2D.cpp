#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Rect RectMask2D::WorldClip() const {
    auto c = Transform().GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A collapsed mask still clips (to nothing): keep a tiny positive width so it counts as set.
    return {x0, y0, std::max(x1 - x0, 1e-6f), std::max(y1 - y0, 1e-6f)};
}

ENGINE_REGISTER_COMPONENT(RectMask2D)

}  // namespace engine
