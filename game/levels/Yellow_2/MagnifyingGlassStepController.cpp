/*
 * Runs the closing step: eyes grow under a dragged lens, then a maze is shown, then a final scene
 * plays. The growth is an animation on track 0 that DoScaleEye resumes and StopScale freezes. When
 * it completes, OnAnimationComplete erases the eye and either shows the offer or, with none left,
 * starts PerformDoneStep. Accepting brings the glass back for the next eye, while refusing goes
 * straight to PerformDoneStep. The maze's Solved event leads to PerformFinalAnimation, which picks
 * its animations by _isWatchingAds and completes the step.
 */
#include "game/levels/Yellow_2/MagnifyingGlassStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Yellow_2::MagnifyingGlassStep {

ENGINE_REGISTER_COMPONENT(MagnifyingGlassStepController)

void MagnifyingGlassStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_stretchSound", _stretchSound);
    v.Field("_clawSound", _clawSound);
    v.Field("_finalSound", _finalSound);
    v.Field("_magnifyingGlass", _magnifyingGlass);
    v.Field("_eyeInforList", _eyeInforList);
    v.Field("_maze", _maze);
    v.Field("_adsSprite", _adsSprite);
    v.Field("rectGlass", rectGlass);
    v.Field("charCanvasGroup", charCanvasGroup);
}

void MagnifyingGlassStepController::CheckFields(
    std::vector<std::pair<std::string, std::string>>& problems) const {
    // The offer between the eyes is answered once: with a third eye the step would wait for a
    // second answer that never comes; with one there is nothing to offer.
    if (_eyeInforList.size() != kEyes)
        problems.emplace_back("_eyeInforList",
                              "must hold exactly 2 eyes, holds " + std::to_string(_eyeInforList.size()));
}

void MagnifyingGlassStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    for (const EyeInfor& eye : _eyeInforList)
        plays.Animation(eye.ScaleEyeAnimation).Animation(eye.IdleAnimation).Animation(eye.IdleAnimationDone);
    // Both pairs are declared because the answer to the offer decides only at run time which one
    // plays.
    plays.Animations({"crane", "final", "crane2", "final2"}).Events({"step10"});
}

void MagnifyingGlassStepController::StartStep() {
    DragInterfaceStep::StartStep();
    SubcribeGlassEvent();
}

void MagnifyingGlassStepController::SubcribeGlassEvent() {
    if (_magnifyingGlass)
        _magnifyingGlass->SetCallbackWithAction([this] { HideHand(); }, [this] { OnDrag(); },
                                                [this] { OnEnd(); });
}

void MagnifyingGlassStepController::Play() {
    _adsScreen = _offer.Prepare(_adsSprite);
    EnterTool(_magnifyingGlass.Get(), [this] {
        if (!_eyeInforList.empty() && _eyeInforList.front().GoCircle)
            _eyeInforList.front().GoCircle->SetActive(true);
        SetupHand();
    });
    _offer.Listen(
        this, [this] { OnAcceptWatchAds(); }, [this] { OnRefuseWatchAds(); });
    // As with the two skeleton handlers below, a nonzero token marks a live subscription, so
    // calling Play again adds no second one.
    if (_maze && !_solvedHandler) _solvedHandler = _maze->Solved.Add([this] { OnSolved(); }, this);
    if (!_skeletonGraphic) return;
    if (!_completeHandler)
        _completeHandler = _skeletonGraphic->AnimationState().Complete.Add(
            [this](engine::TrackEntry entry) { OnAnimationComplete(entry); }, this);
    if (!_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { OnEventTrigger(entry, e); }, this);
}

void MagnifyingGlassStepController::OnDrag() {
    HideHand();
    if (_eyeInforList.empty()) return;
    const EyeInfor& eye = _eyeInforList.front();
    const bool onEye =
        Hits(_magnifyingGlass ? _magnifyingGlass->RectDetect() : nullptr, eye.RectDetect.Get());
    // Acts only when the lens enters or leaves the eye. While it stays there, _isScalingEye keeps
    // the sound and the growth from being started again on every drag frame.
    if (onEye && !_isScalingEye) {
        PlaySound(_stretchSound);
        if (eye.GoCircle) eye.GoCircle->SetActive(false);
        _isScalingEye = true;
        DoScaleEye();
    } else if (!onEye && _isScalingEye) {
        StopSound(_stretchSound);
        _isScalingEye = false;
        StopScale();
    }
}

void MagnifyingGlassStepController::OnEnd() {
    StopSound(_stretchSound);
    _isScalingEye = false;
    StopScale();
    if (_magnifyingGlass) _magnifyingGlass->ResetPosition(true, nullptr);
}

void MagnifyingGlassStepController::DoScaleEye() {
    if (!_skeletonGraphic || _eyeInforList.empty()) return;
    // The animation is loaded on the first contact only; later contacts resume it. If the lens
    // rests on the eye for 0.5 s, leaves and returns, the growth goes on from 0.5 s.
    if (!_isSetAnimiationFirstFrame) {
        SetAndPausePrintAnimation(_eyeInforList.front().ScaleEyeAnimation);
        _isSetAnimiationFirstFrame = true;
    }
    engine::AnimationState& state = _skeletonGraphic->AnimationState();
    // Removes the idle that StopScale put on track 1, which would otherwise play over the growth
    // on track 0.
    state.ClearTrack(1);
    if (engine::TrackEntry current = state.GetCurrent(0)) current->SetTimeScale(1);
}

void MagnifyingGlassStepController::SetAndPausePrintAnimation(const std::string& animation) {
    if (!_skeletonGraphic) return;
    if (engine::TrackEntry entry = _skeletonGraphic->AnimationState().SetAnimation(0, animation, false)) {
        // Held on the first frame with a time scale of 0; DoScaleEye sets it to 1 to let it run.
        entry->SetTrackTime(0);
        entry->SetTimeScale(0);
    }
}

void MagnifyingGlassStepController::StopScale() {
    if (!_skeletonGraphic || _eyeInforList.empty()) return;
    engine::AnimationState& state = _skeletonGraphic->AnimationState();
    // Freezes the growth where it is instead of replacing it, so its progress is kept. The idle
    // goes on track 1 for that reason, and with no mix time it shows at once.
    if (engine::TrackEntry current = state.GetCurrent(0)) current->SetTimeScale(0);
    if (engine::TrackEntry idle = state.SetAnimation(1, _eyeInforList.front().IdleAnimation, true))
        idle->SetMixDuration(0);
}

void MagnifyingGlassStepController::OnEventTrigger(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != "step10" || !_magnifyingGlass) return;
    _magnifyingGlass->SetActiveDrag(false);
    // Without callbacks, letting go of the glass can no longer reach StopScale and freeze a growth
    // that has yet to complete.
    _magnifyingGlass->RemoveAllEvent();
    engine::Ref<MagnifyingGlass> glass = _magnifyingGlass;
    LeaveTool(_magnifyingGlass.Get(), MoveDirection::Right, kGlassOffset, [this, glass] {
        // OnEnd no longer runs to clear this flag. Left set, it would make the next eye look as if
        // it were already growing.
        _isScalingEye = false;
        if (!glass) return;
        glass->GetNode().SetActive(false);
        // Sent back to its rest place after it is hidden, so the return is not seen.
        glass->ResetPosition(0.0f, nullptr);
    });
}

void MagnifyingGlassStepController::OnAnimationComplete(engine::TrackEntry entry) {
    if (!entry || _eyeInforList.empty()) return;
    // Other animations on the skeleton raise Complete too; only the current eye's growth counts.
    if (entry->AnimationName() != _eyeInforList.front().ScaleEyeAnimation) return;
    // Read before the erase, while front() is still the finished eye.
    SetCharacter(_eyeInforList.front().IdleAnimationDone, false);
    _eyeInforList.erase(_eyeInforList.begin());
    // With two eyes, the first completion leaves one and shows the offer; the second leaves none
    // and ends the eye part.
    if (_eyeInforList.empty()) {
        engine::StartTask(this, PerformDoneStep());
        return;
    }
    StopSound(_stretchSound);
    _adsScreen = _offer.Prepare(_adsSprite);
    _offer.Show();
}

void MagnifyingGlassStepController::OnAcceptWatchAds() {
    // Kept until PerformFinalAnimation, where it selects "crane2" and "final2" over "crane" and
    // "final".
    _isWatchingAds = true;
    if (!_magnifyingGlass) return;
    engine::Ref<MagnifyingGlass> glass = _magnifyingGlass;
    engine::RectTransform* rt = &_magnifyingGlass->Transform();
    // The slide-in starts from where the glass rests: its return from the exit is put there now,
    // not left to a later tween update, so the slide cannot end off screen.
    engine::Tween::Kill(rt);
    rt->SetPosition(_magnifyingGlass->InitResetPosition());
    _magnifyingGlass->GetNode().SetActive(true);
    SlideIn(
        rt,
        [this, glass] {
            if (!glass) return;
            // OnEventTrigger removed the callbacks and switched dragging off, so both are restored
            // once the glass is back.
            SubcribeGlassEvent();
            glass->SetActiveDrag(true);
            // Makes DoScaleEye load the next eye's growth; otherwise it would only resume whatever
            // is on track 0.
            _isSetAnimiationFirstFrame = false;
            if (!_eyeInforList.empty() && _eyeInforList.front().GoCircle)
                _eyeInforList.front().GoCircle->SetActive(true);
        },
        MoveDirection::Left, kGlassOffset);
}

void MagnifyingGlassStepController::OnRefuseWatchAds() {
    _isWatchingAds = false;
    // The remaining eye stays in the list but is no longer played, as PerformDoneStep removes the
    // skeleton handlers.
    engine::StartTask(this, PerformDoneStep());
}

engine::Task MagnifyingGlassStepController::PerformDoneStep() {
    StopSound(_stretchSound);
    // Done before the wait, so no later skeleton event can show the offer or start this task
    // again.
    RemoveHandlers();
    co_await Wait(kBeforeMaze);
    if (charCanvasGroup) engine::Tween::Fade(charCanvasGroup.Get(), 0, kFadeTime);
    if (_maze) _maze->Show();
}

void MagnifyingGlassStepController::OnSolved() {
    // Unsubscribed first, so a repeated Solved cannot start a second final sequence.
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
    engine::StartTask(this, PerformFinalAnimation());
}

engine::Task MagnifyingGlassStepController::PerformFinalAnimation() {
    // The fade is not awaited: its delay and the wait below run side by side.
    if (charCanvasGroup) engine::Tween::Fade(charCanvasGroup.Get(), 1, kFadeTime).SetDelay(kFadeBackDelay);
    co_await Wait(kBeforeCrane);
    PlaySound(_clawSound);
    engine::TrackEntry crane = SetCharacter(_isWatchingAds ? "crane2" : "crane", false);
    // The music pauses when the crane animation completes, independently of the timed waits below.
    SpineHelper::SpineHelper::OnComplete(
        crane,
        [] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
        },
        this);
    QueueCharacter(_isWatchingAds ? "final2" : "final", true);
    // The claw sound plays in two parts: it is stopped after kClawFirst with a vibration, stays
    // silent for kClawPause and is started again. The waits add up, so changing one shifts
    // everything after it, including the end of the step.
    co_await Wait(kClawFirst);
    StopSound(_clawSound);
    Vibrate(kClawVibration);
    co_await Wait(kClawPause);
    PlaySound(_clawSound);
    co_await Wait(kClawSecond);
    PlaySound(_finalSound);
    co_await Wait(kFinalWait);
    CompleteStep();
}

void MagnifyingGlassStepController::RemoveHandlers() {
    if (!_skeletonGraphic) return;
    if (_eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    if (_completeHandler) _skeletonGraphic->AnimationState().Complete.Remove(_completeHandler);
    _eventHandler = _completeHandler = 0;
}

void MagnifyingGlassStepController::OnDisable() {
    DragInterfaceStep::OnDisable();
    // The stretch sound is otherwise stopped by the lens leaving the eye, a release or a finished
    // growth, none of which is certain once the step is disabled.
    StopSound(_stretchSound);
}

void MagnifyingGlassStepController::OnDestroy() {
    // Undoes what Play set up, since the offer's callbacks and the handlers capture this and must
    // not outlive it. Handlers already removed have a token of 0 and are skipped.
    _offer.Leave();
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
    RemoveHandlers();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Yellow_2::MagnifyingGlassStep
