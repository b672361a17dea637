#pragma once
// Step2Claw: the PC level's claw step, one claw button and no offer. The tap zooms the container
// to 0.9 and leaves the character where it is (its tweens are killed). Play: key "Claw" on
// _clawSound, "crane1" once, then the claw button shows. Only the first tap of the step counts:
// _soundClick with 50 ms of vibration, and 0.1 s later "Claw" again beside the rest; "crane2" once
// ("sound" _sound1 + 50 ms, "sound2" _sound2 + 100 ms, "sound3" _sound3 + 50 ms, "sound4" _sound4);
// then "idle4" once, _screenStep3 shows, and 0.5 s later the step completes.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/audio/SoundController.h"

class Step2Claw : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step2Claw, "Step2Claw")
public:
    static constexpr float kZoomInScale = 0.9f;
    static constexpr float kClawSoundDelay = 0.1f;
    static constexpr float kCompleteDelay = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        StepController::DeclarePlays(plays);
        plays.Animations({"crane1", "crane2", "idle4"}).Events({"sound", "sound2", "sound3", "sound4"});
    }
    void Start() override;
    void ZoomInCharacter() override;
    void Play() override;
    void OnCLickButtonClaw();

    bool IsClicked() const { return _isClicked; }

private:
    void OnCraneEvent(const std::string& name);
    engine::Task ClawSoundRoutine();
    engine::Task CompleteRoutine();

    engine::Ref<engine::SkeletonView> _characterPC;
    engine::Ref<engine::Node> _screenStep3;
    engine::Ref<engine::Button> _buttonClaw;
    engine::Ref<MorviTransform::SoundController> _clawSound;
    engine::Ref<MorviSound> _sound1;
    engine::Ref<MorviSound> _sound2;
    engine::Ref<MorviSound> _sound3;
    engine::Ref<MorviSound> _sound4;
    engine::Ref<MorviSound> _soundClick;
    bool _isClicked = false;
};
