/*
 * Starts the paired moves of container and character for the level's steps. Each public function
 * goes through Start, which clears old tweens, scales the container and returns the character's
 * rectangle, then adds its own position tween.
 */
#include "game/levels/Dorn/DornZoom.h"

#include "engine/tween/Tween.h"

namespace MorviTransform::Dorn {

namespace {

// The two halves are independent: a missing container skips only the scaling, and a missing view
// gives null, so the caller skips only the move.
engine::RectTransform* Start(const engine::Ref<engine::RectTransform>& container,
                             const engine::Ref<engine::SkeletonView>& view, float scale) {
    if (container) {
        engine::Tween::Kill(container.Get());
        engine::Tween::Scale(container, scale, kMoveDuration);
    }
    if (!view) return nullptr;
    engine::RectTransform& rt = view->Transform();
    engine::Tween::Kill(&rt);
    return &rt;
}

}  // namespace

void ZoomTo(const engine::Ref<engine::RectTransform>& container,
            const engine::Ref<engine::SkeletonView>& view, float scale, float x, float rise) {
    engine::RectTransform* rt = Start(container, view, scale);
    if (!rt) return;
    engine::Tween::AnchorPosX(*rt, x, kMoveDuration);
    // Only y is relative. From (150, 250), x 0 and rise 300 end at (0, 550).
    engine::Tween::AnchorPosY(*rt, rise, kMoveDuration).SetRelative(true);
}

void MoveBy(const engine::Ref<engine::RectTransform>& container,
            const engine::Ref<engine::SkeletonView>& view, float scale, engine::Vector2 by) {
    if (engine::RectTransform* rt = Start(container, view, scale))
        engine::Tween::AnchorPos(*rt, by, kMoveDuration).SetRelative(true);
}

void MoveTo(const engine::Ref<engine::RectTransform>& container,
            const engine::Ref<engine::SkeletonView>& view, float scale, engine::Vector2 to) {
    if (engine::RectTransform* rt = Start(container, view, scale))
        engine::Tween::AnchorPos(*rt, to, kMoveDuration);
}

}  // namespace MorviTransform::Dorn
