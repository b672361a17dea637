/*
 * Counts the needle's contacts and plays one sew and idle animation pair for each. Every
 * CharBodyCollided starts Sew, which picks the pair by the count, waits, and then either brings
 * the needle back for another stitch or hides the eyes and completes the step. _currentSewCount
 * links these parts: it chooses the animation entry, the needle's next side and the moment to
 * finish.
 */
#include "game/levels/Orange/NeedleStepController.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Orange::NeedleStep {

ENGINE_REGISTER_COMPONENT(NeedleStepController)

using SpineHelper::SpineHelper;

void NeedleStepController::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_eyesController", _eyesController);
    v.Field("_needle", _needle);
    v.Field("_animConfigs", _animConfigs);
}

void NeedleStepController::OnEnable() {
    StepController::OnEnable();
    if (_needle) _needle->CharBodyCollided.Add(this, &NeedleStepController::OnCharBodyCollided);
}

void NeedleStepController::OnDisable() {
    StepController::OnDisable();
    if (_needle) _needle->CharBodyCollided.Remove(this, &NeedleStepController::OnCharBodyCollided);
}

void NeedleStepController::Play() {
    // Both are needed for the eyes to follow the needle, but the needle is activated even without
    // eyes.
    if (_eyesController && _needle) {
        _eyesController->SetLookingObject(&_needle->Transform());
        _eyesController->Show();
    }
    if (_needle) _needle->Activate();
}

void NeedleStepController::OnCharBodyCollided() {
    engine::StartTask(this, Sew());
}

engine::Task NeedleStepController::PlaySewSound() {
    // Runs as its own coroutine, so this delay passes alongside the wait in Sew instead of adding
    // to it.
    co_await FrameWaitHelpers::Wait(this, kSewSoundDelay);
    if (_soundController) _soundController->Play("Sew");
    if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
}

engine::Task NeedleStepController::Sew() {
    ++_currentSewCount;
    engine::StartTask(this, PlaySewSound());
    // The count is raised first, so the first contact has count 1 and uses entry 0.
    const int index = _currentSewCount - 1;
    if (index < static_cast<int>(_animConfigs.size())) {
        // The reference is used only before the next co_await, so it is not relied on after the
        // coroutine has been suspended.
        const AnimConfig& config = _animConfigs[index];
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), config.SewAnimName.name, false);
        SpineHelper::AddAnimation(_skeletonGraphic.Get(), config.IdleAnimName.name, true);
    } else {
        // A missing entry costs only the animation: the sequence goes on, and the step can still
        // complete.
        engine::Log::Error("NeedleStepController: no animation entry " + std::to_string(index) + " on " +
                           Path());
    }
    co_await FrameWaitHelpers::Wait(this, kReappearDelay);
    if (_currentSewCount < kSewCount) {
        // The count serves as the side index: after the first stitch 1 sends the needle to the
        // left anchor, after the second 2 sends it to the right.
        if (_needle) _needle->SetActive(true, _currentSewCount);
        co_return;
    }
    if (_eyesController) _eyesController->Hide();
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

void NeedleStepController::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    // Names come from the configured entries, so a new entry is declared without a change here.
    for (const AnimConfig& config : _animConfigs)
        plays.Animation(config.SewAnimName.name).Animation(config.IdleAnimName.name);
}

}  // namespace MorviTransform::Orange::NeedleStep
