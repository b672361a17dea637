#pragma once
// MorviTransform::Hat::StepRemoveHeadPhone: the one-button claw step. Play: "Claw_Move", the claw
// comes down ("crane1"), 1.6 s later it hovers ("idle2" looped) and the claw button shows. The
// tap hides the button (so it acts once): "ClickClaw", the claw lifts the headphones off
// ("crane2"), then "idle3" looped and 0.5 s later the step completes; beside it, 0.1 s after the
// tap "Claw_Move" and 1.0 s later a 100 ms vibration. The zoom only scales the container (0.9):
// the character stays where it is. Waits are game time bound to the step.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Hat {

class StepRemoveHeadPhone : public MorviTransform::StepController {
    ENGINE_COMPONENT(StepRemoveHeadPhone, "MorviTransform.Hat.StepRemoveHeadPhone")
public:
    static constexpr float kZoomScale = 0.9f;
    static constexpr float kHoverDelay = 1.6f;
    static constexpr float kCompleteDelay = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        StepController::DeclarePlays(plays);
        plays.Animations({"crane1", "idle2", "crane2", "idle3"});
    }
    void Start() override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;

    void OnStartClawButtonClicked();

private:
    engine::Task ShowCraw();
    engine::Task PerformAnimation();
    engine::Task CompleteAfterIdle();
    void PlaySound(const char* key);

    engine::Ref<engine::SkeletonView> _charSpine;
    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<engine::Button> _startClawButton;
    bool _listening = false;
    bool _tapped = false;
};

}  // namespace MorviTransform::Hat
