#pragma once
// MorviTransform::TreeLevel::Step1Controller: the player holds the draw button and the magic
// circle ("flour" on its own skeleton view) is drawn while the finger is down. Play shows the
// circle, lets "flour" run 0.2 s and freezes it there, then shows the button and its hand.
// Pressing resumes the drawing from the stored track time and loops "Draw"; releasing pauses it
// and stops the sound. In the first frame in which the circle's track time is 5.3 s or more the
// step finishes: the drawing plays on to its end (held or not), the button hides and 1 s later
// the character idles ("idle2"), the circle hides and the step completes.

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIHold.h"
#include "game/core/steps/StepController.h"
#include "game/shell/audio/SoundController.h"

namespace MorviTransform::TreeLevel {

class Step1Controller : public StepController {
    ENGINE_COMPONENT(Step1Controller, "MorviTransform.TreeLevel.Step1Controller")
public:
    static constexpr float kFreezeTime = 0.2f;
    static constexpr float kFinishTrackTime = 5.3f;
    static constexpr float kCompleteDelay = 1.0f;
    static constexpr float kZoomScale = 1.0f;
    static constexpr float kZoomY = 420;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void ZoomInCharacter() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void Update() override;

    float CurrentDrawTrackTime() const { return _currentDrawTrackTime; }

private:
    void OnPointerDown();
    void OnPointerUp();
    engine::Task PlayRoutine();
    engine::Task CompleteRoutine();

    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::SkeletonView> _magicCircle;
    engine::Ref<UIHold> _drawButton;
    engine::Ref<engine::RectTransform> _tutorialHand;
    bool _isCheckFinish = false;
    engine::TrackEntry _currentDrawTrack;
    float _currentDrawTrackTime = 0;
};

}  // namespace MorviTransform::TreeLevel
