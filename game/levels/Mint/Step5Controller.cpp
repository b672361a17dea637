/*
 * Chains the syringe, the ad offer, the maze and the finale through events and animation
 * completions. The two offer answers split the path, and both lead to ShowMaze: refusal directly,
 * acceptance by way of a second syringe hit. The choice is remembered in one flag, which later
 * selects the closing animations. The step completes at the end of the PlayFinale task.
 */
#include "game/levels/Mint/Step5Controller.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(Step5Controller)

using SpineHelper::SpineHelper;

void Step5Controller::Fields(engine::FieldVisitor& v) {
    LastStepController::Fields(v);
    v.Field("OnFinish", OnFinish);
    v.Field("_syringe", _syringe);
    v.Field("_syringeIconSprite", _syringeIconSprite);
    v.Field("_soundController", _soundController);
    v.Field("_adsToolScreen", _adsToolScreen);
}

void Step5Controller::OnEnable() {
    LastStepController::OnEnable();
    if (_syringe) {
        _syringe->HitBody.Add(this, &Step5Controller::OnHitBody);
        _syringe->HitHead.Add(this, &Step5Controller::OnHitHead);
    }
    // The offer's events are static members of the screen class, so they can be subscribed to
    // before a screen has been found. They outlive this controller's enabled time, which is why
    // OnDisable has to remove them.
    UIScreenAdsTool::OnAcceptWatchAds.Add(this, &Step5Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Add(this, &Step5Controller::OnRefuseWatchAds);
}

void Step5Controller::OnDisable() {
    LastStepController::OnDisable();
    if (_syringe) {
        _syringe->HitBody.Remove(this, &Step5Controller::OnHitBody);
        _syringe->HitHead.Remove(this, &Step5Controller::OnHitHead);
    }
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &Step5Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &Step5Controller::OnRefuseWatchAds);
}

void Step5Controller::TakeAdsToolScreen() {
    // A screen that is already set wins, and the registry is not asked.
    if (_adsToolScreen) return;
    UIManager* ui = UIManager::Instance();
    _adsToolScreen = ui ? ui->GetScreen<UIScreenAdsTool>() : nullptr;
    if (!_adsToolScreen) engine::Log::Error("UIManager: screen UIScreenAdsTool is not registered");
}

void Step5Controller::Play() {
    if (_syringe) _syringe->Appear();
    TakeAdsToolScreen();
}

void Step5Controller::OnHitBody() {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "syringe1", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnEvent(
        entry,
        [this](const std::string& name) {
            // The entry reports its events by name; the others are ignored, so the feedback lands
            // on the animation's own cue.
            if (name != "sound2") return;
            if (_soundController) _soundController->Play("Success");
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(50);
        },
        this);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle8", true);
            if (!_adsToolScreen) return;
            // The picture is loaded before the screen is shown, so the offer opens with it in
            // place.
            _adsToolScreen->LoadSprite(_syringeIconSprite);
            _adsToolScreen->OnShow();
        },
        this);
}

void Step5Controller::OnHitHead() {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "syringe2", false);
    SpineHelper::OnComplete(
        entry,
        [this] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle9", true);
            ShowMaze();
        },
        this);
}

void Step5Controller::OnAcceptWatchAds() {
    // Set here and not cleared anywhere in this class, so the answer still holds when the maze is
    // solved.
    _isWatchedAds = true;
    // This shows the head marker, so the next hit arrives in OnHitHead, which opens the maze after
    // "syringe2".
    if (_syringe) _syringe->AppearAgain();
    if (_adsToolScreen) _adsToolScreen->OnHide();
}

void Step5Controller::OnRefuseWatchAds() {
    ShowMaze();
    if (_adsToolScreen) _adsToolScreen->OnHide();
}

void Step5Controller::OnSolvedMaze() {
    LastStepController::OnSolvedMaze();
    if (_soundController) _soundController->Play("Claw");
    if (VibrationManager* vm = VibrationManager::Instance()) vm->VibrateDelay(100, kClawVibrationDelay);
    // After an accepted offer the sequence is "crane2" then "final2"; after a refusal it is
    // "crane" then "final". PlayFinale reads the same flag, so the pair matches.
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), _isWatchedAds ? "crane2" : "crane", false);
    // The finale starts as a task because it has to wait across frames, which a completion
    // callback cannot do.
    SpineHelper::OnComplete(
        entry, [this] { engine::StartTask(this, PlayFinale()); }, this);
}

engine::Task Step5Controller::PlayFinale() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play("Finish", true);
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), _isWatchedAds ? "final2" : "final", true);
    if (entry) entry->SetMixDuration(0);
    // The final animation loops, so a fixed wait sets the length of the finale, not the
    // animation's end.
    co_await FrameWaitHelpers::Wait(this, kFinaleDuration);
    // Listeners of OnFinish run before the step is reported complete.
    OnFinish.Invoke();
    CompleteStep();
}

void Step5Controller::DeclarePlays(SkeletonPlays& plays) const {
    LastStepController::DeclarePlays(plays);
    // Both variants of each pair are listed, since the choice between them is made at run time.
    plays.Animations({"syringe1", "idle8", "syringe2", "idle9", "crane2", "crane", "final2", "final"});
}

}  // namespace MorviTransform::Mint
