#pragma once
// MorviTransform::Grey::RemoveEyeStep::RemoveEyeStepController: the last Grey step. While the
// crowbar is held, a detection routine waits for its tip over the current eye (the record of
// _eyeInforList whose State is _state): the crowbar is taken away and the eye comes out. After the
// right eye the offer proposes the left one: accepted, the crowbar slides in again for it; refused,
// the maze opens at once (as it does after the left eye). Once the maze is solved the claw brings
// the new eyes ("step_13", "step_13_fun", "step_final1") or only the right one with the left eye
// still red ("step_13_eyeL_red", "step_13_fun_eyeL_red", "step_final1_1_eye_red"); 6 s after the
// final loop starts the step completes, which ends the level.
//
// Animation events: "sound" vibrates 100 ms (in "step_13" and "step_13_eyeL_red" it also stops the
// claw sound and then plays the eye-out sound); "claw" plays the claw sound.

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/StepOffer.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Grey/Crowbar.h"
#include "game/levels/Grey/EyeInfor.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Grey::RemoveEyeStep {

class RemoveEyeStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(RemoveEyeStepController, "MorviTransform.Grey.RemoveEyeStep.RemoveEyeStepController")
public:
    static constexpr float kCrowbarSoundDelay = 1.2f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kAfterMaze = 0.5f;
    static constexpr float kFinalWait = 6.0f;
    static constexpr int kReentryFrames = 3;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnDestroy() override;

    bool IsWatchingAds() const { return _isWatchingAds; }
    EyeRemoveState State() const { return _state; }
    const StepOffer& Offer() const { return _offer; }

private:
    EyeInfor* CurrentEye();
    void SubcribeCrowbarEvent();
    void OnBegin();
    void OnEnd();
    engine::Task DetectRoutine();
    engine::Task AfterEyeOut();
    void ShowMarker(int index);
    void OnAnimationComplete(engine::TrackEntry entry);
    void OnAnimationEvent(engine::TrackEntry entry, const engine::EventData& e);
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    engine::Task ReenterCrowbar();
    void ShowMaze();
    void OnSolved();
    engine::Task PerformFinal();
    void RemoveHandlers();

    engine::Ref<engine::CanvasGroup> _charCanvasGroup;
    engine::Ref<Crowbar> _crowBar;
    std::vector<EyeInfor> _eyeInforList;
    std::vector<engine::Ref<engine::Node>> _listTutorialEyes;
    engine::SpriteName _adsSprite;
    engine::Ref<MorviSound> _finalSound;
    engine::Ref<MorviSound> _crowbarSound;
    engine::Ref<MorviSound> _eyeOutSound;
    engine::Ref<MorviSound> _clawSound;
    engine::Ref<Maze> _maze;
    bool _isDetectingEye = false;
    bool _isDetectRunning = false;
    bool _isWatchingAds = false;
    EyeRemoveState _state = EyeRemoveState::Right_Eye;

    StepOffer _offer;
    engine::EventToken _eventHandler = 0;
    engine::EventToken _completeHandler = 0;
    engine::EventToken _solvedHandler = 0;
};

}  // namespace MorviTransform::Grey::RemoveEyeStep
