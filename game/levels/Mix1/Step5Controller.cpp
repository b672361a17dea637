/*
 * Strings the end of the level together from animation callbacks, screen events and timed tasks.
 * The two answers to the ad offer take different routes but meet in EyesDone, which leads to the
 * maze; OnSolvedMaze picks the chain up again for the crane and the finale. The accepted offer is
 * remembered in _isWatchAds, which later selects the matching crane and finale animations.
 */
#include "game/levels/Mix1/Step5Controller.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(Step5Controller)

using SpineHelper::SpineHelper;

void Step5Controller::Fields(engine::FieldVisitor& v) {
    LastStepController::Fields(v);
    v.Field("_pastryBag", _pastryBag);
    v.Field("_adsToolSprite", _adsToolSprite);
    v.Field("_soundController", _soundController);
}

void Step5Controller::OnEnable() {
    LastStepController::OnEnable();
    // These events belong to the screen's class, not to one instance, so the step can subscribe
    // before the screen is shown. OnDisable has to remove the same pairs, or a disabled step would
    // still be answering the offer.
    UIScreenAdsTool::OnAcceptWatchAds.Add(this, &Step5Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Add(this, &Step5Controller::OnRefuseWatchAds);
}

void Step5Controller::OnDisable() {
    LastStepController::OnDisable();
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &Step5Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &Step5Controller::OnRefuseWatchAds);
}

void Step5Controller::Play() {
    if (!_pastryBag) return;
    // The eye is chosen before Appear because the bag aims its tutorial hand at the current eye on
    // arrival.
    _pastryBag->ChangeEye(true);
    _pastryBag->Appear();
    _pastryBag->HitLeftEye.Add(this, &Step5Controller::OnHitLeftEye);
    _pastryBag->HitRightEye.Add(this, &Step5Controller::OnHitRightEye);
}

void Step5Controller::OnHitLeftEye() {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "cream", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnSoundEvent(
        entry,
        [this] {
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
            if (_soundController) _soundController->Play("Cake");
        },
        this);
    SpineHelper::OnComplete(
        entry,
        [this] {
            UIScreenAdsTool* ads = UIManager::Instance()->ShowScreen<UIScreenAdsTool>();
            if (!ads) {
                engine::Log::Error("UIManager: screen UIScreenAdsTool is not registered");
                return;
            }
            // The picture goes to the instance that ShowScreen returned, hence after the call and
            // its null test.
            ads->LoadSprite(_adsToolSprite);
        },
        this);
}

void Step5Controller::HideAds() {
    UIManager::Instance()->HideScreen<UIScreenAdsTool>();
}

void Step5Controller::OnAcceptWatchAds() {
    // Set on acceptance, not when the right eye is hit; PlayCrane and PlayFinale read it much
    // later.
    _isWatchAds = true;
    HideAds();
    if (!_pastryBag) return;
    // The subscriptions made in Play still stand, so switching the eye is enough: the next hit
    // raises HitRightEye and leads to OnHitRightEye instead of a second offer.
    _pastryBag->ChangeEye(false);
    _pastryBag->Appear();
}

void Step5Controller::OnRefuseWatchAds() {
    HideAds();
    EyesDone();
}

void Step5Controller::OnHitRightEye() {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "cream2", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnSoundEvent(
        entry,
        [this] {
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
            if (_soundController) _soundController->Play("Cake");
        },
        this);
    SpineHelper::OnComplete(
        entry, [this] { EyesDone(); }, this);
}

// Shared end of both routes: called at once on a refusal, or after "cream2" completes. Its callers
// are plain callbacks that cannot co_await, so the delay runs in a task of its own.
void Step5Controller::EyesDone() {
    engine::StartTask(this, ShowMazeLater());
}

engine::Task Step5Controller::ShowMazeLater() {
    co_await FrameWaitHelpers::Wait(this, kMazeDelay);
    ShowMaze();
}

void Step5Controller::OnSolvedMaze() {
    LastStepController::OnSolvedMaze();
    engine::StartTask(this, PlayCrane());
}

engine::Task Step5Controller::PlayCrane() {
    co_await FrameWaitHelpers::Wait(this, kCraneDelay);
    if (_characterContainer) engine::Tween::Scale(_characterContainer, kCraneScale, kCraneScaleDuration);
    if (_soundController) _soundController->Play("Claw");
    // This is not awaited, so its delay runs alongside the crane animation started just below.
    if (VibrationManager* vm = VibrationManager::Instance())
        vm->VibrateDelay(100, kClawVibrationDelay, GameManager::GAMEPLAY);
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), _isWatchAds ? "crane2" : "crane", false);
    if (entry) entry->SetMixDuration(0);
    // The finale hangs on the animation's completion rather than on a fixed time, so it follows
    // whichever crane animation was chosen, whatever its length.
    SpineHelper::OnComplete(
        entry, [this] { engine::StartTask(this, PlayFinale()); }, this);
}

engine::Task Step5Controller::PlayFinale() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play("Final", true);
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), _isWatchAds ? "final2" : "final", true);
    if (entry) entry->SetMixDuration(0);
    // The finale animation loops and has no final end to wait for, so the length of the scene is
    // set by this timer.
    co_await FrameWaitHelpers::Wait(this, kFinaleDuration);
    CompleteStep();
}

// Both variants of the crane and the finale are listed, since the choice between them falls during
// play. A name newly passed to SetAnimation belongs here too.
void Step5Controller::DeclarePlays(SkeletonPlays& plays) const {
    LastStepController::DeclarePlays(plays);
    plays.Animations({"cream", "cream2", "crane2", "crane", "final2", "final"});
}

}  // namespace MorviTransform::Mix1
