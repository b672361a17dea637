/*
 * Replaces the inherited zoom-in with a single scale tween, killing running ones first so they
 * cannot compete over the container.
 */
#include "game/levels/Pink/ClawStep.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(ClawStep)

void ClawStep::ZoomInCharacter() {
    if (!_characterContainer) return;
    engine::Tween::Kill(_characterContainer.Get());
    engine::Tween::Scale(_characterContainer, kZoomScale, kZoomDuration);
}
