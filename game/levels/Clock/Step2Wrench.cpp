/*
 * Registers the step and hands its zoom-in scale and rise to ZoomInBy.
 */
#include "game/levels/Clock/Step2Wrench.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Step2Wrench)

void Step2Wrench::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}
