#pragma once
// MorviTransform::Dorn::Step5Claw: the Dorn level's last step, three claw buttons (no offer).
//   Play      "Claw" on _clawSound; "crane1" once, then button 1 shown
//   button 1  click feedback; "crane2" once; "Claw"; "crane3" once, then button 2 shown
//   button 2  click feedback; "crane4" once; "Claw"; "crane5" once, then button 3 shown
//   button 3  click feedback; "crane6" once; 1 s; CompleteStep (the level then ends)
// Click feedback: _click05 with 50 ms of vibration, 0.1 s later "Claw". Events: "crane2" and
// "crane4" hear "sound" (_soundBrain) and "sound2" / "sound3" (_click01), each with 80 ms of
// vibration; "crane6" hears "sound" (_click05, 50 ms) and "sound2" (_faceSound, 100 ms).
// Each button acts once per play (hiding a tapped button is template wiring); waits are game time
// bound to the step. The tap zooms the container to 1.1, moves the character to x 0 and raises it
// by 250.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Dorn {

class Step5Claw : public MorviStepCustom {
    ENGINE_COMPONENT(Step5Claw, "MorviTransform.Dorn.Step5Claw")
public:
    static constexpr float kZoomScale = 1.1f;
    static constexpr float kClawSoundDelay = 0.1f;
    static constexpr float kCompleteDelay = 1.0f;
    static constexpr int kClickVibration = 50;
    static constexpr int kCraneVibration = 80;
    static constexpr int kFaceVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void ZoomInCharacter() override;

    void OnClickButton1();
    void OnClickButton2();
    void OnClickButton3();

private:
    enum Stage { kButton1, kButton2, kButton3, kStages };
    bool Take(Stage stage);
    void PlayClaw();
    void ShowButton(engine::Ref<engine::Button>& button);
    // One button's pair: `first` once, "Claw", `second` once, then `next` shown.
    void PlayPair(const std::string& first, const std::string& second, engine::Ref<engine::Button>& next);
    void OnCraneEvent(const std::string& name);
    void OnLastCraneEvent(const std::string& name);
    engine::Task ClickFeedback();
    engine::Task CompleteLater();

    engine::Ref<engine::SkeletonView> _characterDorn;
    engine::Ref<engine::Button> _buttonClaw;
    engine::Ref<engine::Button> _buttonClaw2;
    engine::Ref<engine::Button> _buttonClaw3;
    engine::Ref<MorviSound> _click05;
    engine::Ref<MorviSound> _faceSound;
    engine::Ref<MorviSound> _soundBrain;
    engine::Ref<MorviSound> _click01;
    engine::Ref<MorviTransform::SoundController> _clawSound;
    bool _used[kStages] = {};
};

}  // namespace MorviTransform::Dorn
