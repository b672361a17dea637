#pragma once
// StepClaw: the Blue level's claw-button step with the in-level offer. The character slides aside
// for the claw and back:
//   zoom-in   container 0.8 and the character 100 up (0.4 s each); then MoveRightCharacter (local
//             x 240 in 0.4 s), _soundClaw, "crane1" once and button 1 shows.
//   button 1  click feedback; "crane2" ("sound2": _sound2Claw and 50 ms, "sound3": _sound3Claw);
//             _soundClaw 2.6 s after the press; when "crane2" ends, 0.5 s, _soundClaw, "crane3"
//             once and button 2 shows.
//   button 2  click feedback; "crane4" (each "sound" plays _soundEye2 0.2 s later); when it ends
//             ResetCharacter (local x 0 in 0.4 s, then "idle6" loops) and 0.5 s after the reset
//             began the offer shows.
//   accepted  MoveLeftCharacter (local x -240 in 0.3 s), "crane5" once, then the ads button.
//             Ads button: click feedback; "crane6" (the same delayed _soundEye2); when it ends
//             ResetCharacter, then "crane6_end_ad" once; at its end the step completes and
//             "idle7" loops.
//   refused   (or closed at once after an accepted offer of this level) 0.5 s, "crane6_end" once;
//             at its end "idle6" loops and the step completes.
// Click feedback (PlaySoundClickAndHaptic): _soundClick with 50 ms of vibration, 0.4 s later
// _soundClaw. Each move first kills the character's tweens. Each button and each answer acts once
// per play (the buttons hide themselves through the template). Play does nothing.

#include <functional>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/MorviSound.h"

class StepClaw : public MorviTransform::StepController {
    ENGINE_COMPONENT(StepClaw, "StepClaw")
public:
    static constexpr float kZoomInScale = 0.8f;
    static constexpr float kZoomInRise = 100;
    static constexpr float kSideX = 240;
    static constexpr float kRightDuration = 0.4f;
    static constexpr float kLeftDuration = 0.3f;
    static constexpr float kResetDuration = 0.4f;
    static constexpr float kClickClawDelay = 0.4f;
    static constexpr float kButton1ClawDelay = 2.6f;
    static constexpr float kCrane3Delay = 0.5f;
    static constexpr float kEye2Delay = 0.2f;
    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kCloseDelay = 0.5f;
    static constexpr int kVibration = 50;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void ZoomInCharacter() override;
    void Play() override {}
    void DeclarePlays(SkeletonPlays& plays) const override;

    virtual void MoveRightCharacter();
    virtual void ResetCharacter(std::function<void()> callback);
    virtual void MoveLeftCharacter(std::function<void()> callback);

    void OnClickButton1();
    void OnClickButton2();
    void OnClickButtonAds();
    void OnClickAds();
    void OnClickClose();

private:
    void MoveCharacterX(float x, float duration, std::function<void()> callback);
    void PlaySoundClaw();
    engine::Task PlaySoundClickAndHaptic();
    engine::Task DelayedClaw(float seconds);
    engine::Task Crane3Routine();
    engine::Task OfferRoutine();
    engine::Task CloseRoutine();
    void OnEye2Event(const std::string& name);
    void ShowButton(engine::Ref<engine::Button>& button);

    engine::Ref<engine::SkeletonView> _characterBlue;
    engine::Ref<MorviStepAds> _stepAds;
    engine::Ref<engine::Button> _buttonClaw1;
    engine::Ref<engine::Button> _buttonClaw2;
    engine::Ref<engine::Button> _buttonClawAds;
    engine::Ref<MorviSound> _soundClaw;
    engine::Ref<MorviSound> _soundClick;
    engine::Ref<MorviSound> _sound2Claw;
    engine::Ref<MorviSound> _sound3Claw;
    engine::Ref<MorviSound> _soundEye2;

    bool _isButton1 = false;
    bool _isButton2 = false;
    bool _isButtonAds = false;
    bool _isAnswered = false;
};
