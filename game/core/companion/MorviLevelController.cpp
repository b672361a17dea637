/*
 * Runs the end of a level as a chain of events: completing the steps raises a list, a listener may
 * call ShowMaze, and the maze's Solved event starts a timed routine that ends in the finish
 * screen. The character is hidden while the maze is played and comes back inside that routine. The
 * delay passed to ShowMaze is kept in a field, because the routine needs it only much later.
 */
#include "game/core/companion/MorviLevelController.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/ui/UIManager.h"

namespace MorviLevel::Olmer {

ENGINE_REGISTER_COMPONENT(MorviLevelController)

void MorviLevelController::Fields(engine::FieldVisitor& v) {
    LevelController::Fields(v);
    v.Field("_maze", _maze);
    v.Field("OnLevelCompleted", OnLevelCompleted);
    v.Field("OnShowScrenFinish", OnShowScrenFinish);
    v.Field("OnMazeSolved", OnMazeSolved);
    v.Method("ShowMaze", &MorviLevelController::ShowMaze);
    v.Method("ShowScreenFinish", &MorviLevelController::ShowScreenFinish);
}

void MorviLevelController::StartLevel(LevelConfig* levelConfig) {
    LevelController::StartLevel(levelConfig);
    // Character is shared by the whole class, so each level start replaces the previous level's
    // value. The base start runs first.
    MorviAnimation::Character = _skeletonGraphic;
    engine::Input::SetMultiTouchEnabled(false);
}

void MorviLevelController::OnCompleteLevel() {
    OnLevelCompleted.Invoke();
}

void MorviLevelController::ShowScreenFinish() {
    // Raised before the screen is looked up, so the listeners run even when FinishScreen is not
    // registered.
    OnShowScrenFinish.Invoke();
    FinishScreen* finish = UIManager::Instance()->ShowScreen<FinishScreen>();
    if (!finish) {
        engine::Log::Error("UIManager: screen FinishScreen is not registered");
        return;
    }
    finish->LoadCharacter(&Transform(), kFinishCharacterScale, true);
}

void MorviLevelController::ShowMaze(float delayToShowFinishScreen) {
    // Stored ahead of the guards: a repeated call adds no second handler but still changes the
    // delay, as long as the routine has not reached its last wait.
    _delayToShowFinishScreen = delayToShowFinishScreen;
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(false);
    if (!_maze) {
        engine::Log::Error("MorviLevelController.ShowMaze: no maze on " + Path());
        return;
    }
    _maze->Show();
    if (_isListeningToMaze) return;
    _isListeningToMaze = true;
    _maze->Solved.Add(this, &MorviLevelController::OnSolved);
}

void MorviLevelController::OnSolved() {
    engine::StartTask(this, MazeSolvedRoutine());
}

// With a delay of 2 s, counted from the solved event, the character shows at 0.5 s, the music
// pauses at 0.95 s and the finish screen opens at 2.95 s.
engine::Task MorviLevelController::MazeSolvedRoutine() {
    OnMazeSolved.Invoke();
    co_await FrameWaitHelpers::Wait(this, kShowCharacterDelay);
    if (_skeletonGraphic) _skeletonGraphic->GetNode().SetActive(true);
    co_await FrameWaitHelpers::Wait(this, kPauseMusicDelay);
    AudioManager::Instance()->PauseMusic();
    co_await FrameWaitHelpers::Wait(this, _delayToShowFinishScreen);
    ShowScreenFinish();
}

}  // namespace MorviLevel::Olmer
