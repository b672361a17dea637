/*
 * Holds the rectangle tests and slide tweens behind the drag tools. Both slides turn a
 * MoveDirection into an offset, but moving in ends at the item's current position and moving out
 * starts from it. The overlap test compares world rectangles from GetWorldRect, while the pivot
 * test works in b's local space.
 */
#include "game/core/drag/ItemHelper.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

Vector2 ItemHelper::ToVector2(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up:
            return {0, 1};
        case MoveDirection::Down:
            return {0, -1};
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Right:
            return {1, 0};
    }
    return {0, 0};
}

Vector2 ItemHelper::ToVector2Reverse(MoveDirection direction) {
    return -ToVector2(direction);
}

Rect ItemHelper::GetWorldRect(const RectTransform* item) {
    if (!item) return {};
    auto corners = item->GetWorldCorners();
    // Corners (10, 20) and (110, 70) give x 10, y 20, width 100, height 50.
    return Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
}

bool ItemHelper::IsOverlapping(const RectTransform* a, const RectTransform* b, bool isNeedActive) {
    if (!a || !b) return false;
    if (isNeedActive && (!a->GetNode().ActiveSelf() || !b->GetNode().ActiveSelf())) return false;
    Rect ra = GetWorldRect(a);
    Rect rb = GetWorldRect(b);
    // On x, spans 0 to 100 and 100 to 200 fail at 100 < 100.
    return ra.y < rb.y + rb.height && rb.x < ra.x + ra.width && ra.x < rb.x + rb.width &&
           rb.y < ra.y + ra.height;
}

bool ItemHelper::IsPivotInside(const RectTransform* a, const RectTransform* b) {
    if (!a || !b) return false;
    Rect r = a->rect();
    Vector2 pivot = a->pivot();
    // Pivot (0.5, 0.5) of a 200 by 100 item gives the point (100, 50).
    Vector2 local{pivot.x * r.width, pivot.y * r.height};
    Vector2 world = a->TransformPoint(local);
    Vector2 inB = b->InverseTransformPoint(world);
    Rect rb = b->rect();
    return inB.x >= 0 && inB.x <= rb.width && inB.y >= 0 && inB.y <= rb.height;
}

RectTransform* ItemHelper::PlayMoveInAnimation(RectTransform* item, MoveDirection direction, float offset,
                                               float moveDuration, std::function<void()> onComplete) {
    if (!item) return item;
    // This becomes the arrival point, so the item must be at its rest place when the call is made.
    // From x 40 with Left and 500, it jumps to 540 and returns to 40.
    Vector2 end = item->anchoredPosition();
    item->SetAnchoredPosition(end + ToVector2Reverse(direction) * offset);
    auto tween = engine::Tween::AnchorPos(item, end, moveDuration).SetId(kTweenId);
    // Calling an empty std::function throws, so a callback is attached only when one was given.
    if (onComplete) tween.OnComplete([fn = std::move(onComplete)] { fn(); });
    return item;
}

RectTransform* ItemHelper::PlayMoveOutAnimation(RectTransform* item, MoveDirection direction, float offset,
                                                float moveDuration, std::function<void()> onComplete) {
    if (!item) return item;
    Vector2 end = item->anchoredPosition() + ToVector2(direction) * offset;
    auto tween =
        engine::Tween::AnchorPos(item, end, moveDuration).SetEase(engine::Ease::InBack).SetId(kTweenId);
    if (onComplete) tween.OnComplete([fn = std::move(onComplete)] { fn(); });
    return item;
}
