#pragma once
// MorviTransform::Jaye::Step3Controller: the claw machine with two buttons. The character is zoomed
// to 0.9 and the skeleton moved to (400, 100). Every start and every tap runs the click-sound
// routine ("Click05", 50 ms vibration, 0.1 s, "Claw", 0.1 s; not awaited):
//
//   at            skeleton X   animation  at "sound2"                 when it completes
//   Play          -            "crane1"   -                           loop "idle4", left button shown
//   left button   0 (0.4 s)    "crane2"   "Attach", vibrate 100 ms    X to -400 (0.4 s), "Claw" after 0.3 s,
//   "crane3";
//                                                                      then loop "idle6", right button shown
//   right button  0 (0.4 s)    "crane4"   "Attach", vibrate 100 ms    loop "idle7", CompleteStep
//
// A button hides when tapped and each acts once: a second tap on a hidden button is never heard.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::Jaye {

class Step3Controller : public StepController {
    ENGINE_COMPONENT(Step3Controller, "MorviTransform.Jaye.Step3Controller")
public:
    static constexpr float kZoomScale = 0.9f;
    static constexpr float kClickGap = 0.1f;
    static constexpr float kClawDelay = 0.3f;
    static constexpr float kSkeletonX = 400;
    static constexpr float kSkeletonY = 100;
    static constexpr float kSkeletonXRight = -400;

    void Fields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnLeftButtonClick();
    void OnRightButtonClick();

private:
    engine::Task PlayClickSound();
    void MoveSkeletonX(float x);
    void ShowButton(engine::Ref<engine::Button>& button, bool show);
    void ListenAttach(engine::TrackEntry entry);

    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::Button> _startClawButtonL;
    engine::Ref<engine::Button> _startClawButtonR;
    bool _leftDone = false;
    bool _rightDone = false;
};

}  // namespace MorviTransform::Jaye
