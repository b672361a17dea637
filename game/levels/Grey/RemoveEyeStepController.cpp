/*
 * Runs the step as a chain of callbacks and coroutines around one shared _state, which selects the
 * eye being looked for. StartStep subscribes the crowbar and the animation-complete handler; Play
 * brings the crowbar in and adds the animation-event, offer and maze handlers. A press starts
 * DetectRoutine, and the end of the removal animation it plays leads to the offer or to the maze.
 * _isWatchingAds carries the answer to the offer through to PerformFinal, which picks the closing
 * animations by it. An event token of 0 means that no handler is held.
 */
#include "game/levels/Grey/RemoveEyeStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Grey::RemoveEyeStep {

ENGINE_REGISTER_COMPONENT(RemoveEyeStepController)

void RemoveEyeStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    // These are the literals PerformFinal plays; a name changed there has to change here too.
    plays.Animations({"step_13", "step_13_eyeL_red", "step_13_fun", "step_13_fun_eyeL_red", "step_final1",
                      "step_final1_1_eye_red"});
}

void RemoveEyeStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_charCanvasGroup", _charCanvasGroup);
    v.Field("_crowBar", _crowBar);
    v.Field("_eyeInforList", _eyeInforList);
    v.Field("_listTutorialEyes", _listTutorialEyes);
    v.Field("_adsSprite", _adsSprite);
    v.Field("_finalSound", _finalSound);
    v.Field("_crowbarSound", _crowbarSound);
    v.Field("_eyeOutSound", _eyeOutSound);
    v.Field("_clawSound", _clawSound);
    v.Field("_maze", _maze);
}

// The first record with a matching State wins. Null means that none matches, and DetectRoutine
// then just keeps polling. The pointer leads into _eyeInforList, so it must not outlive a change
// to that vector.
EyeInfor* RemoveEyeStepController::CurrentEye() {
    for (EyeInfor& eye : _eyeInforList)
        if (eye.State == _state) return &eye;
    return nullptr;
}

void RemoveEyeStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeCrowbarEvent();
    if (_skeletonGraphic)
        _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
            [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
}

// The drag callback stays null because DetectRoutine polls the position each frame. ReenterCrowbar
// calls this again, since RemoveAllEvent has dropped the callbacks by then.
void RemoveEyeStepController::SubcribeCrowbarEvent() {
    if (_crowBar) _crowBar->SetCallbackWithAction([this] { OnBegin(); }, nullptr, [this] { OnEnd(); });
}

void RemoveEyeStepController::Play() {
    _offer.Prepare(_adsSprite);
    EnterTool(_crowBar.Get(), [this] { ShowMarker(0); });
    // The token test keeps a repeated Play from adding a second handler, which would double each
    // sound and vibration.
    if (_skeletonGraphic && !_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { OnAnimationEvent(entry, e); },
            this);
    _offer.Listen(
        this, [this] { OnAcceptWatchAds(); }, [this] { OnRefuseWatchAds(); });
    if (_maze && !_solvedHandler) _solvedHandler = _maze->Solved.Add([this] { OnSolved(); }, this);
}

// Shows one marker and hides the others: index 1 turns marker 0 off and marker 1 on. An index
// outside the list, such as -1, hides them all.
void RemoveEyeStepController::ShowMarker(int index) {
    for (std::size_t i = 0; i < _listTutorialEyes.size(); ++i)
        if (_listTutorialEyes[i]) _listTutorialEyes[i]->SetActive(static_cast<int>(i) == index);
}

void RemoveEyeStepController::OnBegin() {
    _isDetectingEye = true;
    // A release and a new press within one frame find the old routine still suspended. It sees the
    // flag true again and carries on, so a second one must not be started beside it.
    if (!_isDetectRunning) engine::StartTask(this, DetectRoutine());
}

engine::Task RemoveEyeStepController::DetectRoutine() {
    _isDetectRunning = true;
    while (_isDetectingEye) {
        EyeInfor* eye = CurrentEye();
        if (eye && Hits(_crowBar ? _crowBar->RectDetect() : nullptr, eye->RectEyeDetect.Get())) {
            // The callbacks are detached here so that letting go of the crowbar cannot reach
            // OnEnd, which would send it back to its place.
            _isDetectingEye = false;
            ShowMarker(-1);
            if (_crowBar) {
                _crowBar->RemoveAllEvent();
                _crowBar->SetActiveDrag(false);
                _crowBar->GetNode().SetActive(false);
            }
            // OnAnimationComplete compares the name of this animation with two literals when it
            // ends; a record with another name would lead to neither the offer nor the maze.
            SetCharacter(eye->RemoveEyeAnimationName, false);
            QueueCharacter(eye->IdleAnimationName, true);
            engine::StartTask(this, AfterEyeOut());
            break;
        }
        co_await engine::NextFrame(this);
    }
    _isDetectRunning = false;
}

// Runs as its own task, so the 1.2 s wait for the sound does not hold DetectRoutine open with
// _isDetectRunning set.
engine::Task RemoveEyeStepController::AfterEyeOut() {
    co_await Wait(kCrowbarSoundDelay);
    PlaySound(_crowbarSound);
    Vibrate(60);
}

void RemoveEyeStepController::OnEnd() {
    _isDetectingEye = false;
    if (_crowBar) _crowBar->ResetPosition(true, nullptr);
}

void RemoveEyeStepController::OnAnimationComplete(engine::TrackEntry entry) {
    if (!entry) return;
    // Completions of other animations arrive here too, idle loops included, so the name decides.
    // After the left eye the handler is removed first, and the maze is opened once.
    const std::string& name = entry->AnimationName();
    if (name == "step_10_eyeR") {
        _offer.Show();
    } else if (name == "step_10_eyeL") {
        if (_skeletonGraphic && _completeHandler)
            _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
        _completeHandler = 0;
        if (_crowBar) _crowBar->RemoveAllEvent();
        ShowMaze();
    }
}

void RemoveEyeStepController::OnAcceptWatchAds() {
    _isWatchingAds = true;
    if (_crowBar) _crowBar->ResetPosition(0.0f, nullptr);
    engine::StartTask(this, ReenterCrowbar());
}

engine::Task RemoveEyeStepController::ReenterCrowbar() {
    for (int i = 0; i < kReentryFrames; ++i) co_await engine::NextFrame(this);
    EnterTool(_crowBar.Get(), [this] {
        ShowMarker(1);
        SubcribeCrowbarEvent();
        // _state changes only when the crowbar is back in place; from then on CurrentEye returns
        // the left eye's record.
        _state = EyeRemoveState::Left_Eye;
    });
}

void RemoveEyeStepController::OnRefuseWatchAds() {
    if (_skeletonGraphic && _completeHandler)
        _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _completeHandler = 0;
    _isWatchingAds = false;
    ShowMaze();
}

void RemoveEyeStepController::ShowMaze() {
    if (_charCanvasGroup) engine::Tween::Fade(_charCanvasGroup.Get(), 0, kFadeTime);
    if (_maze) _maze->Show();
}

void RemoveEyeStepController::OnSolved() {
    // Removed before the task starts, so another Solved cannot run the ending twice.
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
    engine::StartTask(this, PerformFinal());
}

engine::Task RemoveEyeStepController::PerformFinal() {
    if (_charCanvasGroup) engine::Tween::Fade(_charCanvasGroup.Get(), 1, kFadeTime);
    co_await Wait(kAfterMaze);
    // Copied once, so that all three animations of the chain follow the same answer.
    const bool watched = _isWatchingAds;
    engine::TrackEntry claw = SetCharacter(watched ? "step_13" : "step_13_eyeL_red", false);
    SpineHelper::SpineHelper::OnComplete(
        claw,
        [this, watched] {
            engine::TrackEntry fun = SetCharacter(watched ? "step_13_fun" : "step_13_fun_eyeL_red", false);
            SpineHelper::SpineHelper::OnComplete(
                fun,
                [this, watched] {
                    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
                    PlaySound(_finalSound);
                    SetCharacter(watched ? "step_final1" : "step_final1_1_eye_red", true);
                    // The controller is passed as a parameter because a coroutine keeps its
                    // parameters in its own frame. A captured this would live in the temporary
                    // lambda, which is gone once the wait suspends.
                    engine::StartTask(this, [](RemoveEyeStepController* self) -> engine::Task {
                        co_await self->Wait(kFinalWait);
                        self->RemoveHandlers();
                        self->CompleteStep();
                    }(this));
                },
                this);
        },
        this);
}

void RemoveEyeStepController::OnAnimationEvent(engine::TrackEntry entry, const engine::EventData& e) {
    if (e.name == "sound") {
        Vibrate(100);
        // Without an entry the name is empty, so the event only vibrates.
        const std::string name = entry ? entry->AnimationName() : std::string();
        if (name == "step_13" || name == "step_13_eyeL_red") {
            // Both sounds go through the level's one sound player, whose Stop stops whatever it
            // plays: the claw stops first, so the eye-out sound is not cut as it starts.
            StopSound(_clawSound);
            PlaySound(_eyeOutSound);
        }
    } else if (e.name == "claw") {
        PlaySound(_clawSound);
    }
}

// Reached both at the end of the step and from OnDestroy; the zeroed tokens make the second call
// do nothing.
void RemoveEyeStepController::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _eventHandler = _completeHandler = 0;
}

void RemoveEyeStepController::OnDestroy() {
    _offer.Leave();
    RemoveHandlers();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Grey::RemoveEyeStep
