#include "game/levels/Sahur/Step5Controller.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/steps/SkeletonPlays.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace ZandroTransform::SahurLevel {

ENGINE_REGISTER_COMPONENT(Step5Controller)

using SpineHelper::SpineHelper;

void Step5Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.RequiredField("_charSpine", _charSpine);
    v.RequiredField("_broom", _broom);
    v.RequiredField("_magicCircle", _magicCircle);
    v.Field("_candles", _candles);
    v.Field("_adsToolSprite", _adsToolSprite);
    v.RequiredField("_maze", _maze);
}

void Step5Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"crane3", "final"});
}

void Step5Controller::OnEnable() {
    StepController::OnEnable();
    if (_magicCircle) _magicCircle->OnScratchComplete.Add(this, &Step5Controller::OnCleanMagicCircle);
    if (_maze) _mazeToken = _maze->SolvedUniEvent.Add(this, [this] { return OnSolvedMaze(); });
    for (auto& candle : _candles)
        if (candle) candle->ClearEvent.Add(this, &Step5Controller::OnClearCandle);
}

void Step5Controller::OnDisable() {
    StepController::OnDisable();
    if (_magicCircle) _magicCircle->OnScratchComplete.Remove(this, &Step5Controller::OnCleanMagicCircle);
    if (_maze && _mazeToken) _maze->SolvedUniEvent.Remove(_mazeToken);
    _mazeToken = 0;
    for (auto& candle : _candles)
        if (candle) candle->ClearEvent.Remove(this, &Step5Controller::OnClearCandle);
}

void Step5Controller::OnDestroy() {
    RemoveAdsHandlers();
}

void Step5Controller::RemoveAdsHandlers() {
    if (!_isAdsSubscribed) return;
    UIScreenAdsTool::OnAcceptWatchAds.Remove(this, &Step5Controller::OnAcceptWatchAds);
    UIScreenAdsTool::OnRefuseWatchAds.Remove(this, &Step5Controller::OnRefuseWatchAds);
    _isAdsSubscribed = false;
}

void Step5Controller::Play() {
    _adsToolScreen = UIManager::Instance() ? UIManager::Instance()->GetScreen<UIScreenAdsTool>() : nullptr;
    if (_adsToolScreen)
        _adsToolScreen->LoadSprite(_adsToolSprite);
    else
        engine::Log::Error("SahurLevel::Step5Controller: screen UIScreenAdsTool is not registered");
    if (!_isAdsSubscribed) {
        UIScreenAdsTool::OnAcceptWatchAds.Add(this, &Step5Controller::OnAcceptWatchAds);
        UIScreenAdsTool::OnRefuseWatchAds.Add(this, &Step5Controller::OnRefuseWatchAds);
        _isAdsSubscribed = true;
    }
    if (_broom) _broom->Appear();
}

void Step5Controller::OnClearCandle() {
    // Every clear counts, two in one physics step included; the fifth (and only it) asks the offer.
    if (++_candlesCleared != kCandleCount) return;
    engine::StartTask(this, ShowAdsRoutine());
}

engine::Task Step5Controller::ShowAdsRoutine() {
    if (_broom) _broom->BackToDefaultPosition();
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    if (_adsToolScreen) _adsToolScreen->OnShow();
}

void Step5Controller::OnAcceptWatchAds() {
    if (_adsToolScreen) _adsToolScreen->OnHide();
    if (_broom) _broom->ChangeToClearMagicCircleMode();
}

void Step5Controller::OnRefuseWatchAds() {
    if (_adsToolScreen) _adsToolScreen->OnHide();
    OnCleanMagicCircle();
}

void Step5Controller::OnCleanMagicCircle() {
    // The way to the maze is taken once, whichever of the refusal and the wiped circle comes.
    if (_isMagicCircleDone) return;
    _isMagicCircleDone = true;
    if (_broom) _broom->Disappear();
    engine::StartTask(this, ShowMazeRoutine());
}

engine::Task Step5Controller::ShowMazeRoutine() {
    co_await FrameWaitHelpers::Wait(this, kMazeDelay);
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(false);
    if (_maze) _maze->Show();
}

engine::Task Step5Controller::OnSolvedMaze() {
    engine::StartTask(this, FinalRoutine());
    co_return;
}

void Step5Controller::MoveCharacterY(float y) {
    if (!_skeletonGraphic) return;
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    engine::Tween::Kill(&rt);
    engine::Tween::AnchorPosY(rt, y, kMoveDuration);
}

engine::Task Step5Controller::FinalRoutine() {
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(true);
    co_await FrameWaitHelpers::Wait(this, kShowCharacterDelay);

    MoveCharacterY(kCraneY);
    if (_soundController) _soundController->Play("Claw");
    engine::TrackEntry crane = SpineHelper::SetAnimation(_charSpine.Get(), "crane3", false);
    if (crane) crane->SetMixDuration(0);
    co_await FrameWaitHelpers::Wait(this, kCraneDuration);

    MoveCharacterY(kFinalY);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play("Final", true);
    engine::TrackEntry final = SpineHelper::SetAnimation(_charSpine.Get(), "final", true);
    if (final) final->SetMixDuration(0);
    co_await FrameWaitHelpers::Wait(this, kFinalDuration);

    if (_magicCircle) _magicCircle->GetNode().SetActive(false);
    CompleteStep();
}

}  // namespace ZandroTransform::SahurLevel
