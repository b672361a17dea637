#pragma once
// Framework::ScrollRectExtension: scrolling a (vertical) scroll view so a point of its content,
// or an item's centre, sits in the middle of the view. The normalised position is 0 at the
// bottom and 1 at the top; it is clamped to 0..1, and a content no taller than its view gives 1
// (nothing to scroll).

#include "engine/base/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Framework {

struct ScrollRectExtension {
    // point in the content's local space.
    static float CalculateFocusedScrollPosition(const engine::ScrollRect& scroll, engine::Vector2 point);
    static float CalculateFocusedScrollPosition(const engine::ScrollRect& scroll,
                                                const engine::RectTransform& item);
    static void FocusAtPoint(engine::ScrollRect& scroll, engine::Vector2 point);
    static void FocusOnItem(engine::ScrollRect& scroll, const engine::RectTransform& item);
};

}  // namespace Framework
