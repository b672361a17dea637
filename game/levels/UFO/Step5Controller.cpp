/*
 * Runs the last step as a chain of events in which each handler starts the next stage and nothing
 * polls. Eyebrow cards start delayed tasks, the tasks open an offer or the maze, and the offer's
 * answer or the solved maze moves the chain on. The two offers share one screen and one pair of
 * answer handlers, so _adsIndex alone tells which offer was answered. Both answers to the second
 * offer end in StartFinale, whose task completes the step.
 */
#include "game/levels/UFO/Step5Controller.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Step5Controller)

using SpineHelper::SpineHelper;

void Step5Controller::Fields(engine::FieldVisitor& v) {
    LastStepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_pen", _pen);
    v.Field("_leftEyebrow", _leftEyebrow);
    v.Field("_rightEyebrow", _rightEyebrow);
    v.Field("_tutorialLeftEyebrow", _tutorialLeftEyebrow);
    v.Field("_tutorialRightEyebrow", _tutorialRightEyebrow);
    v.Field("_penSprite", _penSprite);
    v.Field("_mouthSpire", _mouthSpire);
    v.Field("_sparklingFx", _sparklingFx);
}

void Step5Controller::OnEnable() {
    LastStepController::OnEnable();
    if (_leftEyebrow) _leftEyebrow->OnScratchComplete.Add(this, &Step5Controller::OnLeftEyebrowComplete);
    if (_rightEyebrow) _rightEyebrow->OnScratchComplete.Add(this, &Step5Controller::OnRightEyebrowComplete);
    // The answer events belong to the screen class, not to one screen object, so they can be
    // subscribed before an offer has been shown. OnDisable must remove the same four handlers, or
    // a disabled step would still react to answers.
    UIScreenAdsTool::OnAcceptWatchAds.Add(this, &Step5Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Add(this, &Step5Controller::OnRefuseWatchAds);
}

void Step5Controller::OnDisable() {
    LastStepController::OnDisable();
    if (_leftEyebrow) _leftEyebrow->OnScratchComplete.Remove(this, &Step5Controller::OnLeftEyebrowComplete);
    if (_rightEyebrow)
        _rightEyebrow->OnScratchComplete.Remove(this, &Step5Controller::OnRightEyebrowComplete);
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &Step5Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &Step5Controller::OnRefuseWatchAds);
}

void Step5Controller::Play() {
    if (_pen) _pen->Appear();
    if (_tutorialLeftEyebrow) _tutorialLeftEyebrow->SetActive(true);
}

void Step5Controller::OnLeftEyebrowComplete() {
    if (_pen) _pen->Disappear();
    if (_tutorialLeftEyebrow) _tutorialLeftEyebrow->SetActive(false);
    // The picture is chosen here, because ShowAdsLater serves whichever sprite it is given. The
    // right eyebrow's handler starts ShowMazeLater instead, so no offer follows that drawing.
    engine::StartTask(this, ShowAdsLater(_penSprite));
}

void Step5Controller::OnRightEyebrowComplete() {
    if (_pen) _pen->Disappear();
    if (_tutorialRightEyebrow) _tutorialRightEyebrow->SetActive(false);
    engine::StartTask(this, ShowMazeLater());
}

// The sprite is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could outlive what it points to.
engine::Task Step5Controller::ShowAdsLater(engine::SpriteName sprite) {
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    ShowAds(sprite);
}

engine::Task Step5Controller::ShowMazeLater() {
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    ShowMaze();
}

void Step5Controller::ShowAds(const engine::SpriteName& sprite) {
    // The screen must be shown first, since ShowScreen returns the object that takes the picture.
    // On null the error is logged and no picture is loaded.
    UIScreenAdsTool* ads = UIManager::Instance()->ShowScreen<UIScreenAdsTool>();
    if (!ads) {
        engine::Log::Error("UIManager: screen UIScreenAdsTool is not registered");
        return;
    }
    ads->LoadSprite(sprite);
}

void Step5Controller::HideAds() {
    UIManager::Instance()->HideScreen<UIScreenAdsTool>();
}

void Step5Controller::OnAcceptWatchAds() {
    // Counted before the switch, so the cases are one-based: the first offer takes the index from
    // 0 to 1 and runs case 1. If the first was refused, the index is already 1, and accepting the
    // second still lands on case 2.
    ++_adsIndex;
    HideAds();
    switch (_adsIndex) {
        case 1:
            if (_pen) _pen->AppearAgain();
            if (_tutorialRightEyebrow) _tutorialRightEyebrow->SetActive(true);
            break;
        case 2: {
            if (_sparklingFx) _sparklingFx->Play();
            if (_soundController) _soundController->Play("Sparkling");
            engine::TrackEntry entry =
                SpineHelper::SetAnimation(_skeletonGraphic.Get(), "smile_final", false);
            // The finale hangs on the end of "smile_final", because starting it at once would
            // replace that animation on the character.
            SpineHelper::OnComplete(
                entry, [this] { StartFinale(); }, this);
            break;
        }
        default:
            break;
    }
}

void Step5Controller::OnRefuseWatchAds() {
    HideAds();
    // The old value is kept for the switch, so the cases here are zero-based, unlike those in
    // OnAcceptWatchAds: 0 is the first offer, 1 the second. The index is still raised, so both
    // handlers leave the same count behind.
    const int answered = _adsIndex++;
    switch (answered) {
        case 0:
            ShowMaze();
            break;
        case 1:
            StartFinale();
            break;
        default:
            break;
    }
}

void Step5Controller::OnSolvedMaze() {
    LastStepController::OnSolvedMaze();
    if (_soundController) _soundController->Play("Claw");
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "crane5", false);
    // A zero mix duration makes the skeleton snap into "crane5" instead of blending from its
    // previous pose. The entry is tested first because it can be empty.
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnComplete(
        entry,
        [this] {
            // The idle loop is set before the offer opens, so the character keeps moving behind
            // the screen while the player decides.
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle13", true);
            ShowAds(_mouthSpire);
        },
        this);
}

void Step5Controller::StartFinale() {
    engine::StartTask(this, PlayFinale());
}

engine::Task Step5Controller::PlayFinale() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play("Finish", true);
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "final", true);
    if (entry) entry->SetMixDuration(0);
    // "final" loops and so has no last frame to wait for; the fixed 4 s decides when the step
    // completes.
    co_await FrameWaitHelpers::Wait(this, kFinaleDuration);
    CompleteStep();
}

void Step5Controller::DeclarePlays(SkeletonPlays& plays) const {
    LastStepController::DeclarePlays(plays);
    plays.Animations({"smile_final", "crane5", "idle13", "final"});
}

}  // namespace MorviTransform::UFO
