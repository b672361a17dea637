#pragma once
// MorviTransform::ChimpanziniBananini::ClawStep::ClawStep: a template-wired step (MorviStep) whose
// zoom-in, run when its slot is tapped, moves the character to anchored x 353 in 0.4 s (its running
// tweens killed first; scale and y left alone), whatever hasZoomTransition says. Its zoom-out is
// MorviStep's.

#include "game/core/companion/MorviStep.h"

namespace MorviTransform::ChimpanziniBananini::ClawStep {

class ClawStep : public MorviStep {
    ENGINE_COMPONENT(ClawStep, "MorviTransform.ChimpanziniBananini.ClawStep.ClawStep")
public:
    static constexpr float kClawX = 353;

    void ZoomInCharacter() override;
};

}  // namespace MorviTransform::ChimpanziniBananini::ClawStep
