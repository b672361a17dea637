/*
 * Holds the shared offer answer and the step's zoom-in.
 */
#include "game/levels/Clock/Step4Claw.h"

#include "engine/base/StaticReset.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Clock {

ENGINE_REGISTER_COMPONENT(Step4Claw)

bool Step4Claw::IsClickAds = false;
// The static outlives each step instance, so this reset clears an earlier accepted offer.
static engine::StaticResetRegistrar resetStep4Claw([] { Step4Claw::IsClickAds = false; });

void Step4Claw::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

}  // namespace MorviTransform::Clock
