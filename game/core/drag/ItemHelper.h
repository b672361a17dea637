#pragma once
// ItemHelper: static operations on rectangle items shared by every level. The slide-in and
// slide-out tweens of tools and trays (tagged "GAMEPLAY", so leaving a level kills them without
// completing), the rectangle-overlap hit test of dragged items, and the pivot-inside test.
//
// The slide-in sets no ease of its own: it runs with the tween library's default (OutQuad). A null
// item makes the tests answer false and the slides do nothing (no tween, no completion).

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/MoveDirection.h"
#include "game/shell/flow/GameManager.h"

class ItemHelper {
public:
    // The id every slide carries.
    static constexpr const char* kTweenId = GameManager::GAMEPLAY;

    // Puts the item `offset` units on the side opposite to `direction` from its anchored position
    // (at once, in this frame) and tweens it back to where it was over `moveDuration` seconds with
    // the tween library's default ease; then `onComplete` when given. Returns the item.
    static engine::RectTransform* PlayMoveInAnimation(engine::RectTransform* item, MoveDirection direction,
                                                      float offset, float moveDuration,
                                                      std::function<void()> onComplete = {});
    // Tweens the anchored position `offset` units in `direction` over `moveDuration` seconds,
    // ease InBack; then `onComplete` when given. Returns the item.
    static engine::RectTransform* PlayMoveOutAnimation(engine::RectTransform* item, MoveDirection direction,
                                                       float offset, float moveDuration,
                                                       std::function<void()> onComplete = {});

    // Unit vector of a direction; (0, 0) for a value outside the enumeration.
    static engine::Vector2 ToVector2(MoveDirection direction);
    // The opposite of ToVector2.
    static engine::Vector2 ToVector2Reverse(MoveDirection direction);

    // (x, y) of the first world corner (bottom-left of the local rect), width and height up to the
    // third (top-right). A rotated or mirrored item can give a negative width or height; kept.
    static engine::Rect GetWorldRect(const engine::RectTransform* item);
    // Strict overlap of the two world rectangles (touching edges or corners do not overlap). With
    // isNeedActive, false when either object's own active flag is off.
    static bool IsOverlapping(const engine::RectTransform* a, const engine::RectTransform* b,
                              bool isNeedActive = true);
    // Whether the point (pivot.x * width, pivot.y * height) of a's local space, carried into b's
    // local space, lies within [0, b.width] x [0, b.height] (borders included).
    static bool IsPivotInside(const engine::RectTransform* a, const engine::RectTransform* b);
};
