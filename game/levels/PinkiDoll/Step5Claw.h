#pragma once
// Step5Claw: the PinkiDoll level's last step, a claw with an optional second run behind the
// level's offer (the claw-button shape):
//   tap           container 0.9, the character 200 up (0.4 s)
//   Play          key "Claw" on _clawSound; "crane5" once, then "idle11" loops and _buttonOn shows
//   _buttonOn     click feedback; "crane6" once; 1 s later _stepAds.ShowItem()
//   accepted      IsClickAds = true; "Claw"; "crane7" once, then "idle13" loops, _buttonOnAds shows
//   _buttonOnAds  click feedback; "crane8" once; then the end
//   refused       IsClickAds = false; the end (also when the offer answers "closed" at once,
//                 because an offer of this level was taken already)
//   end           ZoomOutChar (container 1, the character a further 100 up, 0.4 s); 0.45 s;
//                 CompleteStep (the level then ends)
// Click feedback, beside the chain: _click05 with 50 ms of vibration, 0.1 s later "Claw". "crane6"
// and "crane8" hear "sound" and "sound2", each playing _click01 with 100 ms of vibration.
//
// Play runs once (its listeners are added once), each claw button and the offer's answer act once
// per play, and waits are game time bound to the step. IsClickAds is class-wide: the companion
// reads it in the ending, after this step has written it in the same play.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/audio/SoundController.h"

class Step5Claw : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step5Claw, "Step5Claw")
public:
    static constexpr float kZoomInScale = 0.9f;
    static constexpr float kZoomInRise = 200;
    static constexpr float kZoomOutRise = 100;
    static constexpr float kClawSoundDelay = 0.1f;
    static constexpr float kOfferDelay = 1.0f;
    static constexpr float kCompleteDelay = 0.45f;
    static constexpr int kClickVibration = 50;
    static constexpr int kCraneVibration = 100;

    // The offer of step 5 was taken (true on accept, false on a refusal or a skipped offer).
    static bool IsClickAds;

    void Fields(engine::FieldVisitor& v) override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnClickClaw1();
    void OnClickClawAds();
    void OnClickAds();
    void OnCloseAds();
    // The zoom-out at the end of the step.
    void ZoomOutChar();

private:
    enum Stage { kClaw1, kClawAds, kAnswer, kStages };
    bool Take(Stage stage);
    void PlayClaw();
    void ShowButton(engine::Ref<engine::Button>& button);
    void OnCraneEvent(const std::string& name);
    engine::Task ClickFeedback();
    engine::Task OfferLater();
    engine::Task EndStep();

    engine::Ref<engine::SkeletonView> _characterPinkiDoll;
    engine::Ref<MorviStepAds> _stepAds;
    engine::Ref<engine::Button> _buttonOn;
    engine::Ref<engine::Button> _buttonOnAds;
    engine::Ref<MorviSound> _click05;
    engine::Ref<MorviSound> _click01;
    engine::Ref<MorviTransform::SoundController> _clawSound;
    bool _isPlayed = false;
    bool _isOffered = false;
    bool _isAccepted = false;
    bool _used[kStages] = {};
};
