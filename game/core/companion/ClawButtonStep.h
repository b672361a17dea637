#pragma once
// ClawButtonStep: the claw-button step. Each tap of a claw button moves a chain of character
// animations on (AnimationChain); between the second button and the end an in-level offer
// (MorviStepAds) may add a bonus branch. Each button acts once per play (later taps are ignored;
// hiding a tapped button is template wiring). With the default names:
//
//   Play            _clawSound; "crane1" -> "idle3" looped, button 1 shown
//   button 1        click feedback; "crane2" -> "crane3" -> "idle5" looped, button 2 shown
//   button 2        click feedback; "crane4" -> "idle6" looped; 0.5 s; _stepAds.ShowItem()
//   offer accepted  IsClickAds = true; _clawSound; "crane5" -> "idle7" looped, ad button shown
//   ad button       click feedback; "crane6" -> "idle8" looped; 0.5 s; end branch
//   offer refused   IsClickAds = false; end branch (also when the offer answers "closed" at once)
//   end branch      _clawSound; "crane9" / "crane7" -> "idle11" / "idle9" looped, towel shown
//   towel button    click feedback; "crane10" / "crane8" -> "idle12" / "idle10" looped; CompleteStep
// (x / y: with / without the bonus.) Click feedback, beside the chain: _soundClick05, vibration
// 50 ms, 0.1 s, key "Claw" on _clawSound2. The button chains hear "sound" (_soundSnap + 50 ms) and,
// except button 1's, "sound2" (_soundClick05 + 50 ms); the bonus end idle hears them too.
// Waits are game time bound to the step.
//
// A level's claw step derives it, keeps its own class-wide flag through ClickAds/SetClickAds and
// sets its own names in its constructor.

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/audio/SoundController.h"

class ClawButtonStep : public MorviTransform::StepController {
    ENGINE_COMPONENT(ClawButtonStep, "ClawButtonStep")
public:
    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kClawSoundDelay = 0.1f;
    static constexpr int kVibration = 50;

    // The answer of the offer, for the steps and companions after this one.
    static bool IsClickAds;

    struct Names {
        std::vector<std::string> play{"crane1"};
        std::string playIdle{"idle3"};
        std::vector<std::string> button1{"crane2", "crane3"};
        std::string button1Idle{"idle5"};
        std::vector<std::string> button2{"crane4"};
        std::string button2Idle{"idle6"};
        std::vector<std::string> accepted{"crane5"};
        std::string acceptedIdle{"idle7"};
        std::vector<std::string> adButton{"crane6"};
        std::string adButtonIdle{"idle8"};
        std::string end{"crane7"}, endBonus{"crane9"};
        std::string endIdle{"idle9"}, endBonusIdle{"idle11"};
        std::string towel{"crane8"}, towelBonus{"crane10"};
        std::string towelIdle{"idle10"}, towelBonusIdle{"idle12"};
    };

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Play() override;
    // The chains the step can play (the offer's, its button's and the towel's only when wired).
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnClickButton1();
    void OnClickButton2();
    void OnCLickButtonClawAds();
    void OnClickButtonTowel();
    void OnClickAds();
    void OnClickCloseAds();
    void OnPlayAnimationEnd();

protected:
    virtual bool ClickAds() const { return IsClickAds; }
    virtual void SetClickAds(bool value) { IsClickAds = value; }

    Names _names;
    engine::Ref<engine::SkeletonView> _characterClock;
    engine::Ref<engine::Button> _buttonClaw1;
    engine::Ref<engine::Button> _buttonClaw2;
    engine::Ref<engine::Button> _buttonClawAds;
    engine::Ref<engine::Button> _buttonClawTowel;
    engine::Ref<MorviSound> _soundClick01;
    engine::Ref<MorviSound> _soundClick05;
    engine::Ref<MorviSound> _soundSnap;
    engine::Ref<MorviSound> _soundSnap2;
    engine::Ref<MorviSound> _clawSound;
    engine::Ref<MorviTransform::SoundController> _clawSound2;
    engine::Ref<MorviStepAds> _stepAds;

private:
    enum Stage { kButton1, kButton2, kAdButton, kTowel, kStages };
    bool Take(Stage stage);
    void ShowButton(engine::Ref<engine::Button>& button);
    void PlayClawSound();
    void ShowOffer();
    void ClickFeedback();
    engine::Task ClickFeedbackRoutine();
    engine::Task WaitThen(float seconds, void (ClawButtonStep::*next)());
    void OnButtonEvent(const std::string& name, bool withSound2);
    engine::SkeletonView* Character() const;

    bool _used[kStages] = {};
};
