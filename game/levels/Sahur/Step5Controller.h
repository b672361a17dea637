#pragma once
// ZandroTransform::SahurLevel::Step5Controller: the Sahur level's last step, which carries its
// whole ending. The Tree level's broom sweeps the five candles away; at the fifth clear the broom
// goes back to its rest position and 0.5 s later the ad offer shows. Accepted, the broom may be
// dragged again and sweeps the magic circle (a scratch card); when the card completes, or at once
// when the offer is refused, the broom leaves and 1 s later the character hides behind the maze.
// Solving the maze: the character shows, 1 s later it rises to y 250 with "Claw" and "crane3",
// 3 s later to y 500 with the music paused, "Final" looped and "final" looped; 4 s later the magic
// circle hides and the step completes, which leads the level to its finish screen. The step never
// zooms the character. The whole routine is the Tree level's CandleSweepStep; this class holds
// the finale's data.

#include "game/levels/Tree/CandleSweepStep.h"

namespace ZandroTransform::SahurLevel {

class Step5Controller : public MorviTransform::TreeLevel::CandleSweepStep {
    ENGINE_COMPONENT(Step5Controller, "ZandroTransform.SahurLevel.Step5Controller")
public:
    static constexpr float kCraneY = 250;
    static constexpr float kFinalY = 500;
    static constexpr float kCraneDuration = 3.0f;
    static constexpr float kFinalDuration = 4.0f;

    Step5Controller()
        : CandleSweepStep(
              {kCraneY, "Claw", 0.0f, "crane3", kCraneDuration, kFinalY, "Final", "final", kFinalDuration},
              "SahurLevel::Step5Controller") {}

    void DeclarePlays(SkeletonPlays& plays) const override;
};

}  // namespace ZandroTransform::SahurLevel
