/*
 * Plays the ending as two timed tasks joined by ShowScreenFinish: one leads from the solved maze
 * to the finish or the offer, the other from the finish request to the base class's screen. One
 * flag keeps the Solved handler from being added twice, and the other lets a single finish run.
 */
#include "game/levels/Purple/LevelPurpleController.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"

ENGINE_REGISTER_COMPONENT(LevelPurpleController)

void LevelPurpleController::Fields(engine::FieldVisitor& v) {
    MorviLevelController::Fields(v);
    v.Field("morviStepAds", morviStepAds);
    v.Field("finalAnimation", finalAnimation);
    v.Field("finalSound", finalSound);
}

void LevelPurpleController::OnCompleteLevel() {
    MorviLevelController::OnCompleteLevel();
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(false);
    if (!_maze) {
        engine::Log::Error("LevelPurpleController: no maze on " + Path());
        return;
    }
    _maze->Show();
    // The maze is shown on each call, but a second handler would start SolvedRoutine twice for one
    // solve.
    if (_isListeningToSolved) return;
    _isListeningToSolved = true;
    _maze->Solved.Add(this, &LevelPurpleController::OnSolved);
}

void LevelPurpleController::OnSolved() {
    engine::StartTask(this, SolvedRoutine());
}

engine::Task LevelPurpleController::SolvedRoutine() {
    co_await FrameWaitHelpers::Wait(this, kMazeSolvedDelay);
    OnMazeSolved.Invoke();
    // Read after the OnMazeSolved listeners have been invoked. On this branch the finish screen
    // comes 0.5 + 2.7 + 1 + 12 = 16.2 s after the solve.
    if (MorviStepAds::IsUsed) {
        co_await FrameWaitHelpers::Wait(this, kUsedFinishDelay);
        ShowScreenFinish();
        co_return;
    }
    co_await FrameWaitHelpers::Wait(this, kOfferDelay);
    if (!morviStepAds) {
        // Nobody could answer a missing offer: the level ends as after a refusal.
        engine::Log::Error("LevelPurpleController: no offer on " + Path() +
                           "; the level finishes without it");
        ShowScreenFinish();
        co_return;
    }
    morviStepAds->ShowItem();
}

void LevelPurpleController::ShowScreenFinish() {
    if (_isFinishing) {
        engine::Log::Warn("LevelPurpleController: the finish is already on its way; ignored");
        return;
    }
    // Set before the task starts, so a request made during its 13 s of waits is turned away.
    _isFinishing = true;
    engine::StartTask(this, FinishRoutine());
}

engine::Task LevelPurpleController::FinishRoutine() {
    co_await FrameWaitHelpers::Wait(this, kFinalDelay);
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (finalAnimation) finalAnimation->Play();
    if (finalSound) finalSound->Play();
    co_await FrameWaitHelpers::Wait(this, kFinishScreenDelay);
    // The qualified name matters: a plain call would enter the override again and stop at its
    // _isFinishing guard.
    MorviLevelController::ShowScreenFinish();
}
