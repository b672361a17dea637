/*
 * Registers the step; its zoom-in goes through the inherited ZoomInBy.
 */
#include "game/levels/Clock/Step3Laser.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Step3Laser)

void Step3Laser::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}
