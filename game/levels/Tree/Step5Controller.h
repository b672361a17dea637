#pragma once
// MorviTransform::TreeLevel::Step5Controller: the last step. The broom sweeps the five candles
// away; exactly at the fifth clear the broom goes back to its rest position and 0.5 s later the
// ad offer (the magic-circle picture) shows. Accepted, the broom may be dragged again and sweeps
// the magic circle (a scratch card); when the card completes, or at once when the offer is
// refused, the broom leaves and 1 s later the character hides behind the maze. Solving the maze
// plays the finale on _charSpine: "flower" with "Watering", then "idle7" looped with "Tree"
// looped and the music paused; 4 s later the magic circle hides and the step completes, which
// leads the level to its finish screen. The whole routine is CandleSweepStep's; this class holds
// the finale's data.

#include "game/levels/Tree/CandleSweepStep.h"

namespace MorviTransform::TreeLevel {

class Step5Controller : public CandleSweepStep {
    ENGINE_COMPONENT(Step5Controller, "MorviTransform.TreeLevel.Step5Controller")
public:
    static constexpr float kFlowerY = 250;
    static constexpr float kIdleY = 500;
    static constexpr float kWateringDelay = 0.5f;
    static constexpr float kFlowerDuration = 5.0f;
    static constexpr float kFinaleDuration = 4.0f;

    Step5Controller()
        : CandleSweepStep({kFlowerY, "Watering", kWateringDelay, "flower", kFlowerDuration, kIdleY, "Tree",
                           "idle7", kFinaleDuration},
                          "Step5Controller") {}

    void DeclarePlays(SkeletonPlays& plays) const override {
        StepController::DeclarePlays(plays);
        plays.Animations({"flower", "idle7"});
    }
};

}  // namespace MorviTransform::TreeLevel
