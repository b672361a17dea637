#include "game/levels/Tree/Step5Controller.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::TreeLevel {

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

void Step5Controller::OnEnable() {
    StepController::OnEnable();
    for (auto& candle : _candles)
        if (candle) candle->ClearEvent.Add(this, &Step5Controller::OnCandleCleared);
    if (_magicCircle) _magicCircle->OnScratchComplete.Add(this, &Step5Controller::OnCleanMagicCircle);
    if (_maze) _mazeToken = _maze->SolvedUniEvent.Add(this, [this] { return OnMazeSolved(); });
}

void Step5Controller::OnDisable() {
    StepController::OnDisable();
    for (auto& candle : _candles)
        if (candle) candle->ClearEvent.Remove(this, &Step5Controller::OnCandleCleared);
    if (_magicCircle) _magicCircle->OnScratchComplete.Remove(this, &Step5Controller::OnCleanMagicCircle);
    if (_maze && _mazeToken) _maze->SolvedUniEvent.Remove(_mazeToken);
    _mazeToken = 0;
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
        engine::Log::Error("Step5Controller: screen UIScreenAdsTool is not registered");
    if (!_isAdsSubscribed) {
        UIScreenAdsTool::OnAcceptWatchAds.Add(this, &Step5Controller::OnAcceptWatchAds);
        UIScreenAdsTool::OnRefuseWatchAds.Add(this, &Step5Controller::OnRefuseWatchAds);
        _isAdsSubscribed = true;
    }
    if (_broom) _broom->Appear();
}

void Step5Controller::OnCandleCleared() {
    ++_candlesCleared;
    if (_candlesCleared != kCandleCount) return;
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
    if (_broom) _broom->Disappear();
    engine::StartTask(this, ShowMazeRoutine());
}

engine::Task Step5Controller::ShowMazeRoutine() {
    co_await FrameWaitHelpers::Wait(this, kMazeDelay);
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(false);
    if (_maze) _maze->Show();
}

engine::Task Step5Controller::OnMazeSolved() {
    engine::StartTask(this, FinaleRoutine());
    co_return;
}

void Step5Controller::MoveCharacterY(float y) {
    if (!_skeletonGraphic) return;
    engine::RectTransform& rt = _skeletonGraphic->Transform();
    engine::Tween::Kill(&rt);
    engine::Tween::AnchorPosY(rt, y, kMoveDuration);
}

engine::Task Step5Controller::FinaleRoutine() {
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(true);
    co_await FrameWaitHelpers::Wait(this, kShowCharacterDelay);

    MoveCharacterY(kFlowerY);
    if (_soundController) _soundController->PlayDelay("Watering", kWateringDelay);
    engine::TrackEntry flower = SpineHelper::SetAnimation(_charSpine.Get(), "flower", false);
    if (flower) flower->SetMixDuration(0);
    co_await FrameWaitHelpers::Wait(this, kFlowerDuration);

    MoveCharacterY(kIdleY);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play("Tree", true);
    engine::TrackEntry idle = SpineHelper::SetAnimation(_charSpine.Get(), "idle7", true);
    if (idle) idle->SetMixDuration(0);
    co_await FrameWaitHelpers::Wait(this, kFinaleDuration);

    if (_magicCircle) _magicCircle->GetNode().SetActive(false);
    CompleteStep();
}

}  // namespace MorviTransform::TreeLevel
