#pragma once
// StepRemoveHeadPhoneWhite: the White level's first step (the one-button claw shape, no offer).
// Play: "crane1" once; 1.6 s later "idle2" loops and the claw button shows. The button (once):
// it hides, "crane2" once and the key "Claw_Move"; 1.7 s later "idle3" loops, "Claw_Move" again
// and the step completes. The zoom is the base one. The button's click is heard from the start
// until the step is disabled.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

class StepRemoveHeadPhoneWhite : public MorviTransform::StepController {
    ENGINE_COMPONENT(StepRemoveHeadPhoneWhite, "StepRemoveHeadPhoneWhite")
public:
    static constexpr float kButtonDelay = 1.6f;
    static constexpr float kCompleteDelay = 1.7f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        StepController::DeclarePlays(plays);
        plays.Animations({"crane1", "idle2", "crane2", "idle3"});
    }
    void Start() override;
    void OnDisable() override;
    void Play() override;

    void OnStartClawButtonClicked();

private:
    engine::Task PlayRoutine();
    engine::Task ClawRoutine();

    engine::Ref<engine::SkeletonView> _charSpine;
    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<engine::Button> _startClawButton;
    bool _isClicked = false;
};
