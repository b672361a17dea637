#pragma once
// MorviTransform::UFO::Step3Controller: the claw-machine step. The character is zoomed to 0.9
// only (the skeleton is not moved up). Play runs "crane1" with the "Claw" sound, then the button
// of the first sub-step shows. Each tap on the current button hides it, clicks, vibrates and runs
// that sub-step's crane animation with its timed sounds and vibrations:
//
//   sub-step      at the tap                               animation  at each "sound" event when it completes
//   RemoveBrain   vibration after 0.5 s, PutDownBrain       "crane2"   vibrate, PutDownBrain, Bubble after 2
//   s     loop "idle8", button 1
//                 after 1.75 s
//   PutNewBrain   OpenCan after 1.8 s                       "crane3"   vibrate, PutDownBrain loop "idle10",
//   button 2 PutNewHead    -                                         "crane4"   vibrate, PutDownHead seam
//   card shown, loop "idle12", CompleteStep
//
// Only the current sub-step's button is ever visible, and only after the previous animation has
// completed. Delayed sounds and vibrations carry "GAMEPLAY" and die with the level.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::UFO {

class Step3Controller : public StepController {
    ENGINE_COMPONENT(Step3Controller, "MorviTransform.UFO.Step3Controller")
public:
    enum class SubStep { RemoveBrain = 0, PutNewBrain = 1, PutNewHead = 2 };

    static constexpr float kZoomScale = 0.9f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    // Bound to every claw button's click while the step is enabled.
    void OnStarClawButtonClick();

    SubStep CurrentSubStep() const { return _currentSubStep; }
    int _currentSubStepIndex() const { return static_cast<int>(_currentSubStep); }

private:
    void ShowButton(int index, bool show);
    void OnSubStepComplete(SubStep subStep);

    engine::Ref<SoundController> _soundController;
    std::vector<engine::Ref<engine::Button>> _startClawButton;  // one per sub-step, hidden in the template
    engine::Ref<engine::Node> _lineScratchCard;  // step 4's seam card, hidden until this step ends
    SubStep _currentSubStep = SubStep::RemoveBrain;
};

}  // namespace MorviTransform::UFO
