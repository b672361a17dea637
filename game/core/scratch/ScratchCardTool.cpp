/*
 * Turns progress notifications from a scratch card into sound and a single completion event. Awake
 * finds the scratch components, OnEnable subscribes to progress, and Start prepares the card with
 * input off until SetActiveScratch turns it on. One stored value holds the furthest progress so
 * far, rising in erase mode and falling in restore mode, and the completed flag ends all further
 * handling.
 */
#include "game/core/scratch/ScratchCardTool.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform {

ENGINE_REGISTER_COMPONENT(ScratchCardTool)

void ScratchCardTool::Fields(engine::FieldVisitor& v) {
    v.Field("_soundController", _soundController);
    v.Field("_isPlaySound", _isPlaySound, true);
    v.Field("_scratchSoundName", _scratchSoundName);
    v.Field("_threshHoldToComplete", _threshHoldToComplete, 0.95f);
    v.Field("_isRestoreMode", _isRestoreMode, false);
}

void ScratchCardTool::Awake() {
    _scratchCardManager = GetComponent<engine::ScratchManager>();
    _scratchCard = GetComponent<engine::ScratchSurface>();
    _eraseProgress = GetComponent<engine::ScratchProgress>();
    _rectTransform = &Transform();
}

void ScratchCardTool::OnEnable() {
    if (_eraseProgress) _eraseProgress->OnProgress.Add(this, &ScratchCardTool::OnScracth);
}

void ScratchCardTool::OnDisable() {
    if (_eraseProgress) _eraseProgress->OnProgress.Remove(this, &ScratchCardTool::OnScracth);
}

void ScratchCardTool::Start() {
    engine::StartTask(this, StartRoutine());
}

engine::Task ScratchCardTool::StartRoutine() {
    // Comes before the mode check, so cards of both modes start with input off.
    SetActiveScratch(false);
    if (!_isRestoreMode) co_return;
    // Restore progress falls from 1, so the stored value must start at the top; left at 0, no
    // reading could drop below it and no sound would play.
    _previousProgress = 1;
    if (_scratchCardManager) _scratchCardManager->SetMode(engine::ScratchMode::Restore);
    if (_scratchCard) _scratchCard->SetMode(engine::ScratchMode::Restore);
    // After everything of this frame and the next has run (the card's own set-up included).
    co_await engine::EndOfFrame(this);
    co_await engine::EndOfFrame(this);
    if (_scratchCard) _scratchCard->FillInstantly();
}

void ScratchCardTool::OnScracth(float progress) {
    if (_isScratchCompleted) return;
    if (!_isRestoreMode) {
        // Only a new maximum counts as scratching: after 0.40, another 0.40 is silent and 0.42
        // asks for the sound.
        if (progress > _previousProgress) {
            _previousProgress = progress;
            PlayScratchSound();
        }
        if (progress >= _threshHoldToComplete) Complete();
    } else {
        if (progress < _previousProgress) {
            _previousProgress = progress;
            PlayScratchSound();
        }
        // Tested outside the direction check, so a reading that has not moved can still complete
        // the card.
        if (progress <= 1 - _threshHoldToComplete) Complete();
    }
}

void ScratchCardTool::PlayScratchSound() {
    if (_isPlaySound && _soundController && !_soundController->IsPlaying())
        _soundController->Play(_scratchSoundName, false);
}

void ScratchCardTool::Complete() {
    // Marked first: clearing a restore card below raises a progress notification of its own, and
    // that one must not complete the card a second time. Input is switched through ApplyInput,
    // which (unlike SetActiveScratch) still acts once the flag is set.
    _isScratchCompleted = true;
    // Cuts off a scratch sound that is still playing when the card completes.
    if (_isPlaySound && _soundController) _soundController->Stop();
    if (!_isRestoreMode) {
        ApplyInput(false);
        GetNode().SetActive(false);
    } else {
        if (_scratchCard) _scratchCard->ClearInstantly();
        ApplyInput(false);
    }
    // Raised last, so listeners find the card already hidden or cleared, its input off and
    // IsScratchCompleted true.
    OnScratchComplete.Raise();
}

void ScratchCardTool::SetActiveScratch(bool isActive) {
    if (_isScratchCompleted) return;
    ApplyInput(isActive);
}

void ScratchCardTool::ApplyInput(bool isActive) {
    if (!_scratchCardManager) return;
    // Input is switched on the manager and on its card, keeping the two in step.
    _scratchCardManager->SetInputEnabled(isActive);
    if (engine::ScratchSurface* card = _scratchCardManager->Card()) card->SetInputEnabled(isActive);
}

}  // namespace MorviTransform
