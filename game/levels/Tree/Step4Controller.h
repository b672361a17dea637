#pragma once
// MorviTransform::TreeLevel::Step4Controller: the claw and the light. Play runs "crane1" with
// "Claw"; when it ends the start button shows. The tap hides it, lifts the character to anchored
// y 500 and runs "crane2" (mix 0) with "Claw" and two delayed vibrations; then "light" with
// "Fairy"; when the light has come down the magic circle shows, the character loops "idle5" and
// the step completes. Zooming in lowers the character to anchored y -150; zooming out does nothing.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::TreeLevel {

class Step4Controller : public StepController {
    ENGINE_COMPONENT(Step4Controller, "MorviTransform.TreeLevel.Step4Controller")
public:
    static constexpr float kZoomInY = -150;
    static constexpr float kZoomInDuration = 0.5f;
    static constexpr float kLiftY = 500;
    static constexpr float kFirstVibrationDelay = 0.5f;
    static constexpr float kSecondVibrationDelay = 2.2f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void ZoomOutCharacter() override {}
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnStartClawButtonClick();

private:
    engine::Ref<engine::Button> _startClawButton;
    engine::Ref<engine::Node> _magicCircle;
    engine::Ref<SoundController> _soundController;
};

}  // namespace MorviTransform::TreeLevel
