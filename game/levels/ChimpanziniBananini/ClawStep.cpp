/*
 * Replaces the inherited zoom-in with a horizontal slide of the character.
 */
#include "game/levels/ChimpanziniBananini/ClawStep.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::ChimpanziniBananini::ClawStep {

ENGINE_REGISTER_COMPONENT(ClawStep)

void ClawStep::ZoomInCharacter() {
    if (!_skeletonGraphic) return;
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    // A tween still running on this transform could keep writing x against the new one.
    engine::Tween::Kill(&rt);
    engine::Tween::AnchorPosX(rt, kClawX, kZoomDuration);
}

}  // namespace MorviTransform::ChimpanziniBananini::ClawStep
