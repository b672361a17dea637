#pragma once
// The Dorn level's zoom moves: every move lasts 0.4 s and first kills the running tweens of what it
// moves. ZoomTo sets the container's scale and moves the character to an anchored x while raising
// it by `rise` from where it stands (steps 2, 4 and 5); MoveBy and MoveTo are the relative and the
// absolute forms of both axes (the zoom of steps 1 and 3, and every ResetPosition).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Dorn {

constexpr float kMoveDuration = 0.4f;

void ZoomTo(const engine::Ref<engine::RectTransform>& container,
            const engine::Ref<engine::SkeletonView>& view, float scale, float x, float rise);
void MoveBy(const engine::Ref<engine::RectTransform>& container,
            const engine::Ref<engine::SkeletonView>& view, float scale, engine::Vector2 by);
void MoveTo(const engine::Ref<engine::RectTransform>& container,
            const engine::Ref<engine::SkeletonView>& view, float scale, engine::Vector2 to);

}  // namespace MorviTransform::Dorn
