/*
 * Compares UI rectangles in world space and re-anchors a rectangle on a new pivot while it stays
 * put. The functions share no state, and a null transform ends each of them early, with false or
 * no change.
 */
#include "game/framework/ui/Helpers.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

bool Helpers::CheckIsPivotInside(const engine::RectTransform* rectTransform1,
                                 const engine::RectTransform* rectTransform2) {
    if (!rectTransform1 || !rectTransform2) return false;
    const engine::Vector2 pivot = rectTransform1->pivot();
    const engine::Vector2 world = rectTransform1->TransformPoint(pivot);
    return engine::RectTransform::RectangleContainsScreenPoint(*rectTransform2, world);
}

bool Helpers::CheckRectsOverlapping(const engine::RectTransform* rect1, const engine::RectTransform* rect2) {
    if (!rect1 || !rect2) return false;
    const auto a = rect1->GetWorldCorners();
    const auto b = rect2->GetWorldCorners();
    // Two opposite corners stand for the whole rectangle, so the test fits rectangles that are not
    // rotated.
    const float aLeft = a[0].x, aBottom = a[0].y, aRight = a[2].x, aTop = a[2].y;
    const float bLeft = b[0].x, bBottom = b[0].y, bRight = b[2].x, bTop = b[2].y;
    return aLeft <= bRight && aRight >= bLeft && aBottom <= bTop && aTop >= bBottom;
}

void Helpers::SetPivot(engine::RectTransform* rectTransform, engine::Vector2 pivot) {
    if (!rectTransform) return;
    const engine::Vector2 old = rectTransform->pivot();
    const engine::Rect r = rectTransform->rect();
    const engine::Vector3 scale = rectTransform->localScale();
    // Example: size 100 x 40, scale 1, pivot from (0.5, 0.5) to (0, 0) gives offset (50, 20), so
    // the position moves to the old bottom-left corner.
    engine::Vector2 offset{(old.x - pivot.x) * r.width * scale.x, (old.y - pivot.y) * r.height * scale.y};
    // World rotation about the view axis: the Z angles of the node and its ancestors.
    float degrees = 0;
    for (const engine::Node* n = rectTransform->NodePtr(); n && !n->IsSceneRoot(); n = n->Parent())
        degrees += n->Transform().rawEulerAngles().z;
    if (degrees != 0) {
        const float rad = degrees * engine::math::kDeg2Rad;
        const float c = std::cos(rad), s = std::sin(rad);
        offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
    }
    // The old pivot and the offset must be taken before this call, since the offset is the
    // difference between the two pivots.
    rectTransform->SetPivot(pivot);
    const engine::Vector3 local = rectTransform->localPosition();
    rectTransform->SetLocalPosition({local.x - offset.x, local.y - offset.y, local.z});
}
