/*
 * Registers the step and supplies the numbers for its inherited zoom.
 */
#include "game/levels/Clock/Step5Key.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Step5Key)

void Step5Key::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}
