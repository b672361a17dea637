/*
 * Runs the end of the level as a chain of callbacks and delayed tasks. OnCompleteLevel swaps the
 * character for the maze, Solved swaps them back, and the chain after it leads to the offer.
 * Either answer ends in StartFinal, directly or after the smile, and FinalRoutine hands over to
 * the finish screen. The flags _isAnswered and _isFinalStarted let the first answer win and the
 * ending run once, while _isClickAds carries the answer to the last animation.
 */
#include "game/levels/Dorn/CharacterDornController.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/ui/UIManager.h"

namespace MorviTransform::Dorn {

ENGINE_REGISTER_COMPONENT(CharacterDornController)

using Spine = SpineHelper::SpineHelper;

void CharacterDornController::Fields(engine::FieldVisitor& v) {
    v.Field("_morviController", _morviController);
    v.Field("_characterDorn", _characterDorn);
    v.Field("_stepAds", _stepAds);
    v.Field("_soundFinal", _soundFinal);
    v.Field("_soundClaw", _soundClaw);
    v.Field("_click05", _click05);
    v.Field("_jumpSound", _jumpSound);
    v.Field("_circleMaze", _circleMaze);
    v.Method("OnCompleteLevel", &CharacterDornController::OnCompleteLevel);
}

void CharacterDornController::Start() {
    if (_morviController)
        _morviController->OnLevelCompleted.AddListener(this, &CharacterDornController::OnCompleteLevel);
    if (_stepAds) {
        _stepAds->OnAdsClick.AddListener(this, &CharacterDornController::OnClickAds);
        _stepAds->OnCloseClick.AddListener(this, &CharacterDornController::OnClickCloseAds);
    }
}

void CharacterDornController::SetCharacterActive(bool active) {
    if (_characterDorn) _characterDorn->GetNode().SetActive(active);
}

// Without a maze the method logs and returns before hiding anything, so the character stays on
// screen.
void CharacterDornController::OnCompleteLevel() {
    if (!_circleMaze) {
        engine::Log::Error("CharacterDornController: no maze on " + Path());
        return;
    }
    SetCharacterActive(false);
    _circleMaze->Show();
    // A repeated call shows the maze again but must not add a second listener, or one solve would
    // start SolvedRoutine twice.
    if (_isListeningToMaze) return;
    _isListeningToMaze = true;
    _circleMaze->Solved.Add(this, &CharacterDornController::OnSolved);
}

void CharacterDornController::OnSolved() {
    engine::StartTask(this, SolvedRoutine());
}

engine::Task CharacterDornController::SolvedRoutine() {
    co_await FrameWaitHelpers::Wait(this, kSolvedDelay);
    if (_circleMaze) _circleMaze->GetNode().SetActive(false);
    SetCharacterActive(true);
    if (_soundClaw) _soundClaw->Play();
    Companion::PlayChain(_characterDorn.Get(), {"crane7"}, "idle6",
                         [this] { engine::StartTask(this, OfferLater()); }, this,
                         {[this](const std::string& name) {
                             if (name != "sound") return;
                             if (_click05) _click05->Play();
                             Companion::Vibrate(kVibration);
                         }});
}

// A missing _stepAds counts as a refusal, so the level still reaches its ending.
engine::Task CharacterDornController::OfferLater() {
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    if (_stepAds)
        _stepAds->ShowItem();
    else
        OnClickCloseAds();
}

void CharacterDornController::OnClickAds() {
    if (_isAnswered) return;
    _isAnswered = true;
    // Set before the chain starts, because FinalRoutine reads it later to choose between "final2"
    // and "final".
    _isClickAds = true;
    // Runs beside the smile as its own task, so the sound's 0.2 s delay does not hold the
    // animation back.
    engine::StartTask(this, JumpSoundLater());
    Companion::PlayChain(
        _characterDorn.Get(), {"smile"}, "", [this] { StartFinal(); }, this);
}

engine::Task CharacterDornController::JumpSoundLater() {
    co_await FrameWaitHelpers::Wait(this, kJumpDelay);
    if (_jumpSound) _jumpSound->Play();
}

void CharacterDornController::OnClickCloseAds() {
    if (_isAnswered) return;
    _isAnswered = true;
    StartFinal();
}

void CharacterDornController::StartFinal() {
    if (_isFinalStarted) return;
    _isFinalStarted = true;
    engine::StartTask(this, FinalRoutine());
}

// Counted from StartFinal, the last animation starts after 0.5 s and the finish screen is asked
// for after 0.5 + 8 = 8.5 s.
engine::Task CharacterDornController::FinalRoutine() {
    co_await FrameWaitHelpers::Wait(this, kFinalDelay);
    Spine::SetAnimation(_characterDorn.Get(), _isClickAds ? "final2" : "final", true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundFinal) _soundFinal->Play();
    co_await FrameWaitHelpers::Wait(this, kFinishDelay);
    if (_characterDorn) {
        engine::RectTransform& rt = _characterDorn->Transform();
        // Killed before the placement, since a move still running would write over the position
        // and scale set here.
        engine::Tween::Kill(&rt);
        rt.SetAnchoredPosition({0, 320});
        rt.SetLocalScale({kFinishScale, kFinishScale, kFinishScale});
    }
    FinishScreen* finish = UIManager::Instance()->ShowScreen<FinishScreen>();
    if (!finish) {
        engine::Log::Error("UIManager: screen FinishScreen is not registered");
        co_return;
    }
    // The screen gets this component's own rectangle, not the character's, so the pose set above
    // is separate from the 0.8 passed here.
    finish->LoadCharacter(&Transform(), kFinishCharacterScale, true);
}

}  // namespace MorviTransform::Dorn
