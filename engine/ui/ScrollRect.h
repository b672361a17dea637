#pragma once
// ScrollRect: a vertical scroll view. Dragging anywhere over it (or over its content) moves the
// content by the drag's vertical delta, clamped so the content never leaves the viewport's
// top or bottom edge (content shorter than the viewport stays top-aligned); no inertia, no
// elastic overshoot. verticalNormalizedPosition reads 0 at the bottom and 1 at the top.
// The viewport defaults to the ScrollRect's own rect; add a RectMask2D to clip to it.

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect, "ScrollRect")
public:
    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* rt) { _content = rt; }
    // The viewport (its own rect when none is set).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt) { _viewport = rt; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }

    // Content and viewport rects in the viewport's local space.
    Rect viewRect() const;
    Rect contentRect() const;

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    bool isDragging() const { return _dragging; }

    // Raised with the normalised position (x 0, y vertical) whenever the content moves.
    EventList<Vector2> onValueChanged;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnDisable() override { _dragging = false; }
    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;

    // Moves the content by a distance in viewport units and clamps it.
    void ScrollBy(float dy);

private:
    void Clamp();
    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _vertical = true;
    bool _dragging = false;
    float _lastNormalized = -1;
};

}  // namespace engine
