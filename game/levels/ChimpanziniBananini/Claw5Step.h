#pragma once
// MorviTransform::ChimpanziniBananini::Claw5Step::Claw5Step: the ChimpanziniBananini level's last
// step, one claw run without a button (the claw-button shape, its claw at once):
//   tap   the container to scale 0.9 in 0.4 s; the character is not moved
//   Play  key "Claw" on _clawSound; "crane3" once on the level's character; 1.3 s after the start
//         100 ms of vibration; when "crane3" ends "idle9" loops and the step completes (whether the
//         vibration came first or not)
// Play runs once; waits are game time bound to the step.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::ChimpanziniBananini::Claw5Step {

class Claw5Step : public MorviTransform::StepController {
    ENGINE_COMPONENT(Claw5Step, "MorviTransform.ChimpanziniBananini.Claw5Step.Claw5Step")
public:
    static constexpr float kZoomInScale = 0.9f;
    static constexpr float kVibrationDelay = 1.3f;
    static constexpr int kVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

private:
    engine::Task VibrateLater();

    engine::Ref<MorviTransform::SoundController> _clawSound;
    bool _isPlayed = false;
};

}  // namespace MorviTransform::ChimpanziniBananini::Claw5Step
