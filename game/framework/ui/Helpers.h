#pragma once
// Helpers: rectangle tests and a pivot change for the drag-and-drop of the monster steps.
//
// Edges: CheckRectsOverlapping counts touching edges as overlapping (inclusive on every side),
// unlike ItemHelper.IsOverlapping, which is strict. CheckIsPivotInside uses the engine's
// screen-point test, half-open like a raycast ([xMin, xMax) x [yMin, yMax)).

#include "engine/base/Math.h"

namespace engine {
class RectTransform;
}

class Helpers {
public:
    // The point whose local coordinates in rectTransform1 are its own normalised pivot values
    // (pivot.x, pivot.y), carried to world space, tested against rectTransform2's rectangle as a
    // screen point with no camera (world and screen coordinates coincide). Null: false.
    static bool CheckIsPivotInside(const engine::RectTransform* rectTransform1,
                                   const engine::RectTransform* rectTransform2);
    // World corners of both (0 bottom-left, 2 top-right): rect1.left <= rect2.right,
    // rect1.right >= rect2.left, rect1.bottom <= rect2.top and rect1.top >= rect2.bottom.
    // Null: false.
    static bool CheckRectsOverlapping(const engine::RectTransform* rect1, const engine::RectTransform* rect2);
    // Changes the pivot without moving the rectangle on screen: the pivot shift times the size
    // and local scale, rotated by the world rotation, is taken off the local position.
    static void SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot);
};
