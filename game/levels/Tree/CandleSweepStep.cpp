/*
 * Drives a closing sequence by events: cleared candles are counted, the count leads to an offer,
 * the answer or the wiped circle leads to the maze, and the solved maze starts the finale. The
 * pauses between stages run as tasks started on this step. _isAdsSubscribed keeps the offer
 * handlers from being added twice, and _isMagicCircleDone lets the maze open once. Play has to
 * come before the offer, since it looks up the screen that ShowAdsRoutine shows.
 */
#include "game/levels/Tree/CandleSweepStep.h"

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::TreeLevel {

using SpineHelper::SpineHelper;

void CandleSweepStep::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.RequiredField("_charSpine", _charSpine);
    v.RequiredField("_broom", _broom);
    v.RequiredField("_magicCircle", _magicCircle);
    v.Field("_candles", _candles);
    v.Field("_adsToolSprite", _adsToolSprite);
    v.RequiredField("_maze", _maze);
}

void CandleSweepStep::OnEnable() {
    StepController::OnEnable();
    for (auto& candle : _candles)
        if (candle) candle->ClearEvent.Add(this, &CandleSweepStep::OnCandleCleared);
    if (_magicCircle) _magicCircle->OnScratchComplete.Add(this, &CandleSweepStep::OnCleanMagicCircle);
    // The handler is a lambda, so the returned token is the only handle by which OnDisable can
    // remove it.
    if (_maze) _mazeToken = _maze->SolvedUniEvent.Add(this, [this] { return OnMazeSolved(); });
}

void CandleSweepStep::OnDisable() {
    StepController::OnDisable();
    for (auto& candle : _candles)
        if (candle) candle->ClearEvent.Remove(this, &CandleSweepStep::OnCandleCleared);
    if (_magicCircle) _magicCircle->OnScratchComplete.Remove(this, &CandleSweepStep::OnCleanMagicCircle);
    if (_maze && _mazeToken) _maze->SolvedUniEvent.Remove(_mazeToken);
    // Zero stands for not subscribed, so a repeated OnDisable does not remove a stale token.
    _mazeToken = 0;
}

void CandleSweepStep::OnDestroy() {
    RemoveAdsHandlers();
}

// The offer events are static members of the screen class and outlive this step, so handlers left
// on them would still refer to it after its destruction.
void CandleSweepStep::RemoveAdsHandlers() {
    if (!_isAdsSubscribed) return;
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &CandleSweepStep::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &CandleSweepStep::OnRefuseWatchAds);
    _isAdsSubscribed = false;
}

void CandleSweepStep::Play() {
    // The result is also null when there is no UIManager, so the error line below covers both
    // cases.
    _adsToolScreen = UIManager::Instance() ? UIManager::Instance()->GetScreen<UIScreenAdsTool>() : nullptr;
    if (_adsToolScreen)
        _adsToolScreen->LoadSprite(_adsToolSprite);
    else
        engine::Log::Error(_logName + ": screen UIScreenAdsTool is not registered");
    if (!_isAdsSubscribed) {
        UIScreenAdsTool::OnAcceptWatchAds.Add(this, &CandleSweepStep::OnAcceptWatchAds);
        UIScreenAdsTool::OnRefuseWatchAds.Add(this, &CandleSweepStep::OnRefuseWatchAds);
        _isAdsSubscribed = true;
    }
    if (_broom) _broom->Appear();
}

void CandleSweepStep::OnCandleCleared() {
    // Every clear counts, two in one physics step included; the fifth (and only it) asks the offer.
    if (++_candlesCleared != kCandleCount) return;
    engine::StartTask(this, ShowAdsRoutine());
}

engine::Task CandleSweepStep::ShowAdsRoutine() {
    if (_broom) _broom->BackToDefaultPosition();
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    if (_adsToolScreen) _adsToolScreen->OnShow();
}

// Only switches the broom over; the maze waits until the card's OnScratchComplete reaches
// OnCleanMagicCircle.
void CandleSweepStep::OnAcceptWatchAds() {
    if (_adsToolScreen) _adsToolScreen->OnHide();
    if (_broom) _broom->ChangeToClearMagicCircleMode();
}

void CandleSweepStep::OnRefuseWatchAds() {
    if (_adsToolScreen) _adsToolScreen->OnHide();
    // A refusal joins the path of the wiped circle, so the flag there also blocks a completion
    // that arrives later.
    OnCleanMagicCircle();
}

void CandleSweepStep::OnCleanMagicCircle() {
    // The way to the maze is taken once, whichever of the refusal and the wiped circle comes.
    if (_isMagicCircleDone) return;
    _isMagicCircleDone = true;
    if (_broom) _broom->Disappear();
    engine::StartTask(this, ShowMazeRoutine());
}

engine::Task CandleSweepStep::ShowMazeRoutine() {
    co_await FrameWaitHelpers::Wait(this, kMazeDelay);
    // The character stays hidden while the maze is played; FinaleRoutine shows it again.
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(false);
    if (_maze) _maze->Show();
}

// Runs the finale as a task of its own and returns at once, so a caller awaiting this handler does
// not wait through both beats.
engine::Task CandleSweepStep::OnMazeSolved() {
    engine::StartTask(this, FinaleRoutine());
    co_return;
}

void CandleSweepStep::MoveCharacterY(float y) {
    if (!_skeletonGraphic) return;
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    // The second beat may begin while the first move is still running: with a firstDuration of 0.3
    // s, 0.1 s of the 0.4 s move would be left to pull against the new one.
    engine::Tween::Kill(&rt);
    engine::Tween::AnchorPosY(rt, y, kMoveDuration);
}

// The waits add up to the length of the ending: with firstDuration 2 and loopDuration 3, the step
// completes about 1 + 2 + 3 = 6 s after the maze is solved.
engine::Task CandleSweepStep::FinaleRoutine() {
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(true);
    co_await FrameWaitHelpers::Wait(this, kShowCharacterDelay);

    MoveCharacterY(_finale.firstY);
    if (_soundController) {
        if (_finale.firstSoundDelay > 0)
            _soundController->PlayDelay(_finale.firstSound, _finale.firstSoundDelay);
        else
            _soundController->Play(_finale.firstSound);
    }
    engine::TrackEntry first = SpineHelper::SetAnimation(_charSpine.Get(), _finale.firstAnimation, false);
    // A mix duration of 0 cuts straight to the new animation instead of blending from the previous
    // pose.
    if (first) first->SetMixDuration(0);
    co_await FrameWaitHelpers::Wait(this, _finale.firstDuration);

    MoveCharacterY(_finale.loopY);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play(_finale.loopSound, true);
    engine::TrackEntry loop = SpineHelper::SetAnimation(_charSpine.Get(), _finale.loopAnimation, true);
    if (loop) loop->SetMixDuration(0);
    co_await FrameWaitHelpers::Wait(this, _finale.loopDuration);

    if (_magicCircle) _magicCircle->GetNode().SetActive(false);
    CompleteStep();
}

}  // namespace MorviTransform::TreeLevel
