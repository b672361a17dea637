/*
 * Turns a point or an item into a normalised vertical scroll position and applies it. An item is
 * reduced to its centre in content space, so both routes share one calculation.
 */
#include "game/framework/scene/ScrollRectExtension.h"

#include <algorithm>

namespace Framework {

float ScrollRectExtension::CalculateFocusedScrollPosition(const engine::ScrollRect& scroll,
                                                          engine::Vector2 point) {
    engine::RectTransform* content = scroll.content();
    if (!content) return 1;
    engine::Rect local = content->rect();
    float contentHeight = local.height;
    float viewHeight = scroll.viewRect().height;
    float overflow = contentHeight - viewHeight;
    if (overflow <= 0) return 1;
    float fromBottom = point.y - local.yMin();
    // Half the view is taken off so the point lands mid-view: content 1000, view 200 and a point
    // 500 above the bottom give (500 - 100) / 800 = 0.5. Points near either end clamp to 0 or 1.
    return std::clamp((fromBottom - viewHeight / 2) / overflow, 0.0f, 1.0f);
}

float ScrollRectExtension::CalculateFocusedScrollPosition(const engine::ScrollRect& scroll,
                                                          const engine::RectTransform& item) {
    engine::RectTransform* content = scroll.content();
    if (!content) return 1;
    engine::Vector2 centre = item.WorldBounds().center();
    // The bounds are in world space, while the point overload expects the content's local space.
    return CalculateFocusedScrollPosition(scroll, content->InverseTransformPoint(centre));
}

void ScrollRectExtension::FocusAtPoint(engine::ScrollRect& scroll, engine::Vector2 point) {
    scroll.SetVerticalNormalizedPosition(CalculateFocusedScrollPosition(scroll, point));
}

void ScrollRectExtension::FocusOnItem(engine::ScrollRect& scroll, const engine::RectTransform& item) {
    scroll.SetVerticalNormalizedPosition(CalculateFocusedScrollPosition(scroll, item));
}

}  // namespace Framework
