/*
 * Sequences the level's ending as tasks and callbacks: the bag's completion starts PlayShowMaze,
 * the solved maze starts PlayRope, and the rope clip's completion starts PlayFinale, which
 * completes the step. The stages share no progress counter; each is started by the one before or
 * by an outside event. The ad answer from step 4 is asked for anew wherever a variant is chosen.
 */
#include "game/levels/Red/Step5Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Red {

ENGINE_REGISTER_COMPONENT(Step5Controller)

using SpineHelper::SpineHelper;

void Step5Controller::Fields(engine::FieldVisitor& v) {
    LastStepController::Fields(v);
    v.Field("_step4Controller", _step4Controller);
    v.Field("_pastryBag", _pastryBag);
    v.Field("_eyesController", _eyesController);
    v.Field("_rightEye", _rightEye);
    v.Field("_soundController", _soundController);
}

void Step5Controller::Play() {
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), "idle10", true);
    if (entry) entry->SetMixDuration(0);
    if (_eyesController) {
        // With no bag the eyes get a null target rather than an address taken from an empty
        // reference.
        _eyesController->SetLookingObject(_pastryBag ? &_pastryBag->Transform() : nullptr);
        _eyesController->Show();
    }
    // A missing step 4 reference counts as not watched, which gives the hidden eye, "rope" and
    // "final".
    if (_rightEye) _rightEye->SetActive(_isWatchedAds());
    if (!_pastryBag) return;
    _pastryBag->Appear();
    _pastryBag->Completed.Add(this, &Step5Controller::OnBagCompleted);
}

void Step5Controller::OnBagCompleted() {
    // Removed at once, so a later report cannot start a second maze task.
    if (_pastryBag) _pastryBag->Completed.Remove(this, &Step5Controller::OnBagCompleted);
    engine::StartTask(this, PlayShowMaze());
}

engine::Task Step5Controller::PlayShowMaze() {
    if (_eyesController) _eyesController->Normalize();
    co_await FrameWaitHelpers::Wait(this, kMazeDelay);
    if (_eyesController) _eyesController->Hide();
    ShowMaze();
}

void Step5Controller::OnSolvedMaze() {
    LastStepController::OnSolvedMaze();
    engine::StartTask(this, PlayRope());
}

engine::Task Step5Controller::PlayRope() {
    co_await FrameWaitHelpers::Wait(this, kRopeDelay);
    // The same answer picks the clip here and in PlayFinale, so the rope and the final loop belong
    // to the same variant.
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), _isWatchedAds() ? "rope2" : "rope", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnEvent(
        entry,
        [this](const std::string& name) {
            if (name != "rope") return;
            if (_soundController) _soundController->Play("Rope");
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
        },
        this);
    SpineHelper::OnComplete(
        entry, [this] { engine::StartTask(this, PlayFinale()); }, this);
}

engine::Task Step5Controller::PlayFinale() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundController) _soundController->Play("Final", true);
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), _isWatchedAds() ? "final2" : "final", true);
    co_await FrameWaitHelpers::Wait(this, kFinaleDuration);
    // The scale is set in one go, not tweened, just before completion.
    if (_characterContainer) _characterContainer->SetLocalScale({kFinishScale, kFinishScale, 1});
    CompleteStep();
}

void Step5Controller::DeclarePlays(SkeletonPlays& plays) const {
    LastStepController::DeclarePlays(plays);
    plays.Animations({"idle10", "rope2", "rope", "final2", "final"});
}

}  // namespace MorviTransform::Red
