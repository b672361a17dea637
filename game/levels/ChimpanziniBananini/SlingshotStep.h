#pragma once
// MorviTransform::ChimpanziniBananini::SlingshotStep::SlingshotStep: a template-wired step (MorviStep)
// whose zoom-out, run by its StartStep, brings the character back to anchored x 0 in 0.4 s (its
// running tweens killed first; scale and y left alone), whatever hasZoomTransition says. Its
// zoom-in is MorviStep's.

#include "game/core/companion/MorviStep.h"

namespace MorviTransform::ChimpanziniBananini::SlingshotStep {

class SlingshotStep : public MorviStep {
    ENGINE_COMPONENT(SlingshotStep, "MorviTransform.ChimpanziniBananini.SlingshotStep.SlingshotStep")
public:
    void ZoomOutCharacter() override;
};

}  // namespace MorviTransform::ChimpanziniBananini::SlingshotStep
