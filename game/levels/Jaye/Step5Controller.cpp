/*
 * Chains the last step in two halves, with the maze between them. The first half goes from the
 * syringe's TargetReached through the injection animation to ShowMaze; the second starts in
 * OnSolvedMaze and is a single timed task that ends in CompleteStep. Both halves choose their
 * animations by _isWatchedAds, which reads the flag left by step 4 and gives false when _step4 is
 * not set.
 */
#include "game/levels/Jaye/Step5Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/LevelVibration.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(Step5Controller)

using SpineHelper::SpineHelper;

using LevelVibration::Vibrate;

void Step5Controller::Fields(engine::FieldVisitor& v) {
    LastStepController::Fields(v);
    v.Field("_step4", _step4);
    v.Field("_soundController", _soundController);
    v.Field("_syringe", _syringe);
}

void Step5Controller::OnDisable() {
    LastStepController::OnDisable();
    if (_syringe) _syringe->TargetReached.Remove(this, &Step5Controller::OnTargetReached);
}

void Step5Controller::Play() {
    if (!_syringe) return;
    _syringe->TargetReached.Add(this, &Step5Controller::OnTargetReached);
    _syringe->Appear();
}

void Step5Controller::OnTargetReached() {
    // Read once and captured below, so the injection and its idle match: true gives "syringe2"
    // then "idle11", false gives "syringe" then "idle10".
    const bool watched = _isWatchedAds();
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), watched ? "syringe2" : "syringe", false);
    SpineHelper::OnSoundEvent(
        entry,
        [this] {
            if (_soundController) _soundController->Play("Syringe");
            Vibrate(100);
        },
        this);
    SpineHelper::OnEvent(
        entry,
        [this](const std::string& name) {
            if (name != "sound3") return;
            if (_soundController) _soundController->Play("Explode");
            Vibrate(100);
        },
        this);
    SpineHelper::OnComplete(
        entry,
        [this, watched] {
            SpineHelper::SetAnimation(_skeletonGraphic.Get(), watched ? "idle11" : "idle10", true);
            // The callback is a plain lambda and cannot wait, so the delay lives in a task of its
            // own.
            engine::StartTask(this, ShowMazeLater());
        },
        this);
}

engine::Task Step5Controller::ShowMazeLater() {
    co_await FrameWaitHelpers::Wait(this, kMazeDelay);
    ShowMaze();
}

void Step5Controller::OnSolvedMaze() {
    // The base class handles the solved maze first; the finale is then started without blocking
    // the caller.
    LastStepController::OnSolvedMaze();
    engine::StartTask(this, PlayFinale());
}

engine::Task Step5Controller::PlayFinale() {
    co_await FrameWaitHelpers::Wait(this, kEarringDelay);
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), _isWatchedAds() ? "earring2" : "earring", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnSoundEvent(
        entry,
        [this] {
            if (_soundController) _soundController->Play("Earring");
            Vibrate(100);
        },
        this);
    // Counted from the start of the earring animation, not from its end, so the finale's timing
    // does not depend on that animation's length.
    co_await FrameWaitHelpers::Wait(this, kFinalDelay);
    if (_soundController) _soundController->Play("Final", true);
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "final", true);
    co_await FrameWaitHelpers::Wait(this, kFinalDuration);
    CompleteStep();
}

void Step5Controller::DeclarePlays(SkeletonPlays& plays) const {
    LastStepController::DeclarePlays(plays);
    plays.Animations({"syringe", "syringe2", "idle10", "idle11", "earring", "earring2", "final"})
        .Events({"sound3"});
}

}  // namespace MorviTransform::Jaye
