/*
 * Adds the finale's two character animations to the base step's declared plays; the routine itself
 * runs in CandleSweepStep with this class's constants.
 */
#include "game/levels/Sahur/Step5Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/steps/SkeletonPlays.h"

namespace ZandroTransform::SahurLevel {

ENGINE_REGISTER_COMPONENT(Step5Controller)

void Step5Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"crane3", "final"});
}

}  // namespace ZandroTransform::SahurLevel
