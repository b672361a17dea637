/*
 * Replaces the inherited zoom-out with a slide of the character back to x 0.
 */
#include "game/levels/ChimpanziniBananini/SlingshotStep.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::ChimpanziniBananini::SlingshotStep {

ENGINE_REGISTER_COMPONENT(SlingshotStep)

void SlingshotStep::ZoomOutCharacter() {
    if (!_skeletonGraphic) return;
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    // Stops an unfinished slide first, so that two tweens do not both drive x.
    engine::Tween::Kill(&rt);
    engine::Tween::AnchorPosX(rt, 0, kZoomDuration);
}

}  // namespace MorviTransform::ChimpanziniBananini::SlingshotStep
