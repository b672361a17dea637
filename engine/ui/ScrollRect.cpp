/*
 * Scrolls by moving the content's world position, with both rects measured in the viewport's local
 * space. Drags and SetVerticalNormalizedPosition go through ScrollBy, which ends in Clamp;
 * LateUpdate also calls Clamp, except during a drag. Clamp is where the edges are corrected and
 * onValueChanged is raised, so content moved by other code is noticed there too.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return NodePtr() ? &Transform() : nullptr;
}

Rect ScrollRect::viewRect() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentRect() const {
    RectTransform* c = _content.Get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    auto corners = c->GetWorldCorners();
    const Affine2 toViewport = v->WorldMatrix().Inverse();  // once for the four corners
    // The inverted start lets the first corner set all four bounds; rotated content gives its
    // bounding box.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : corners) {
        Vector2 l = toViewport.Apply(p.xy());
        x0 = std::min(x0, l.x);
        y0 = std::min(y0, l.y);
        x1 = std::max(x1, l.x);
        y1 = std::max(y1, l.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect view = viewRect(), cont = contentRect();
    float range = cont.height - view.height;
    // Content that fits leaves no range to divide by, so the answer is one of the two ends.
    if (range <= 0) return view.yMin() > cont.yMin() ? 1.0f : 0.0f;
    return math::Clamp01((view.yMin() - cont.yMin()) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Rect view = viewRect(), cont = contentRect();
    float range = cont.height - view.height;
    if (range <= 0 || std::isnan(value)) return;
    // With a view from 0 to 100 and content 300 high, the range is 200: a value of 0.25 wants the
    // content's bottom at -50, and 1 wants it at -200, which puts its top at 100.
    float wantMin = view.yMin() - math::Clamp01(value) * range;
    ScrollBy(wantMin - cont.yMin());
}

void ScrollRect::ScrollBy(float dy) {
    RectTransform* c = _content.Get();
    RectTransform* v = viewport();
    if (!c || !v || dy == 0) {
        Clamp();
        return;
    }
    // Viewport units to the content's anchored units: go through world space.
    Vector2 w0 = v->TransformPoint({0, 0}), w1 = v->TransformPoint({0, dy});
    // Subtracting the two transformed points cancels the viewport's own offset and leaves the move
    // with its scale and rotation.
    Vector3 p = c->position();
    c->SetPosition(Vector3{p.x + (w1.x - w0.x), p.y + (w1.y - w0.y), p.z});
    Clamp();
}

void ScrollRect::Clamp() {
    RectTransform* c = _content.Get();
    RectTransform* v = viewport();
    if (!c || !v) return;
    Rect view = viewRect(), cont = contentRect();
    float shift = 0;
    if (cont.height <= view.height)
        shift = view.yMax() - cont.yMax();  // top-aligned
    else if (cont.yMax() < view.yMax())
        shift = view.yMax() - cont.yMax();
    else if (cont.yMin() > view.yMin())
        shift = view.yMin() - cont.yMin();
    // Tiny rounding leftovers are ignored, so settled content is not moved again every frame.
    if (std::fabs(shift) > 1e-4f) {
        Vector2 w0 = v->TransformPoint({0, 0}), w1 = v->TransformPoint({0, shift});
        Vector3 p = c->position();
        c->SetPosition(Vector3{p.x + (w1.x - w0.x), p.y + (w1.y - w0.y), p.z});
    }
    float n = verticalNormalizedPosition();
    // Positions run from 0 to 1, so the initial -1 can only mean that none was recorded yet.
    if (_lastNormalized < 0) {
        _lastNormalized = n;  // the first look records the start without a change notification
    } else if (n != _lastNormalized) {
        // Stored before the handlers run: one that scrolls again re-enters Clamp and must compare
        // with the new value.
        _lastNormalized = n;
        onValueChanged.Invoke(Vector2{0, n});
    }
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (!_vertical) return;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_vertical || !_dragging) return;
    RectTransform* v = viewport();
    if (!v) return;
    // The pointer's delta is in screen (= world) units; carry it into viewport units.
    Vector2 a = v->InverseTransformPoint(e.position - e.delta), b = v->InverseTransformPoint(e.position);
    // Under a viewport scaled by 2, a pointer move of 10 gives 5 here, and ScrollBy turns it back
    // into 10 world units.
    ScrollBy(b.y - a.y);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::LateUpdate() {
    // Keep the content inside its bounds when the content or the viewport changed size.
    if (!_dragging) Clamp();
}

void ScrollRect::Fields(FieldVisitor& v) {
    v.Field("content", _content);
    v.Field("viewport", _viewport);
    v.Field("vertical", _vertical);
    v.Field("onValueChanged", onValueChanged);
}

ENGINE_REGISTER_COMPONENT(ScrollRect)

}  // namespace engine
