#pragma once
// MorviTransform::Orange::BatteryStep::BatteryStepController: the last step, with its own maze
// and finale. Play brings the battery in. When it reaches the mouth the character eats it ("pin2"
// then "idle11", "Eat" looped for 1.3 s, then "EatBattery"), fades out and the maze shows. When
// the maze is solved the character fades back in, the crane comes ("crane3", "idle12" with
// "Claw"), then the music pauses, "Finish" loops with "final", and the step completes 4.3 s
// later, which ends the level.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/maze/Maze.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Orange/Battery.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Orange::BatteryStep {

class BatteryStepController : public StepController {
    ENGINE_COMPONENT(BatteryStepController, "MorviTransform.Orange.BatteryStep.BatteryStepController")
public:
    static constexpr float kMouthOpenWait = 0.2f;
    static constexpr float kEatDuration = 1.3f;
    static constexpr float kSwallowWait = 2.0f;
    static constexpr float kFadeDuration = 0.3f;
    static constexpr float kAfterFadeInWait = 1.0f;
    static constexpr float kCraneWait = 3.0f;
    static constexpr float kFinaleDuration = 4.3f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    void OnCharMouthCollided();
    void OnMazeSolved();
    engine::Task Eat();
    engine::Task PlayFinale();

    engine::Ref<engine::CanvasGroup> _charCanvasGroup;
    engine::Ref<SoundController> _soundController;
    engine::Ref<Battery> _battery;
    engine::Ref<Maze> _maze;
};

}  // namespace MorviTransform::Orange::BatteryStep
