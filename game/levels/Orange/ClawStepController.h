#pragma once
// MorviTransform::Orange::ClawStepController: the crane step that opens the Orange level. Play
// lowers the crane ("crane1", then "idle2" looped) with the "Claw" sound and shows the start
// button 1.6 s later. The tap clicks, vibrates, hides the button and runs "crane2" then "breath"
// with a second "Claw" and a delayed vibration; 3.333 s after the tap the character loops "idle3"
// and the step completes. The character zooms only to 0.9 here (it is not raised).

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Orange {

class ClawStepController : public StepController {
    ENGINE_COMPONENT(ClawStepController, "MorviTransform.Orange.ClawStepController")
public:
    static constexpr float kZoomScale = 0.9f;
    static constexpr float kButtonDelay = 1.6f;
    static constexpr float kCraneDuration = 3.333f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    // On the start button's click list while the step is enabled.
    void OnStartClawButtonClick();

private:
    engine::Task PlayCrane();
    engine::Task PlayGrab();

    engine::Ref<engine::Button> _startClawButton;
    engine::Ref<SoundController> _soundController;
};

}  // namespace MorviTransform::Orange
