/*
 * Leads a level from its completion through the circle maze and, separately, from the crane
 * animation to the finish screen. Completing the level swaps the character for the maze, and
 * solving the maze swaps them back after a delay. PlayCraneThenFinal chains the crane animation,
 * the closing sound and the looped final animation, and starts the coroutine that waits before it
 * shows the screen.
 */
#include "game/core/companion/CharacterController.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(CharacterController)

void CharacterController::Fields(engine::FieldVisitor& v) {
    v.Field("_morviController", _morviController);
    v.Field("_character", _character);
    v.Field("_finalSound", _finalSound);
    v.Field("_circleMaze", _circleMaze);
    v.Method("OnCompleteLevel", &CharacterController::OnCompleteLevel);
    v.Method("OnDoneMaze", &CharacterController::OnDoneMaze);
    v.Method("SetPositionY", &CharacterController::SetPositionY);
    v.Method("ShowFinishScreen", &CharacterController::ShowFinishScreen);
}

void CharacterController::Start() {
    if (_morviController)
        _morviController->OnLevelCompleted.AddListener(this, &CharacterController::OnCompleteLevel);
}

void CharacterController::SetCharacterActive(bool active) {
    if (_character) _character->GetNode().SetActive(active);
}

void CharacterController::OnCompleteLevel() {
    SetCharacterActive(false);
    if (!_circleMaze) {
        engine::Log::Error("CharacterController: no circle maze on " + Path());
        return;
    }
    _circleMaze->Show();
    // The maze is shown on each call but subscribed to once; a second handler would start
    // MazeSolvedRoutine twice for one solve.
    if (_isListeningToMaze) return;
    _isListeningToMaze = true;
    _circleMaze->Solved.Add(this, &CharacterController::OnMazeSolved);
}

void CharacterController::OnMazeSolved() {
    engine::StartTask(this, MazeSolvedRoutine());
}

engine::Task CharacterController::MazeSolvedRoutine() {
    co_await FrameWaitHelpers::Wait(this, kShowCharacterDelay);
    SetCharacterActive(true);
    OnDoneMaze();
}

// Also registered as a method, so it can run without the routine and its delay; that is why it
// shows the character itself.
void CharacterController::OnDoneMaze() {
    if (_circleMaze) _circleMaze->GetNode().SetActive(false);
    SetCharacterActive(true);
}

void CharacterController::OnEvent(engine::TrackEntry, const engine::EventData& e) {
    if (e.name == "sound") VibrationManager::Instance()->Vibrate(kSoundVibration);
}

void CharacterController::SetPositionY() {
    if (!_character) return;
    engine::RectTransform& rt = _character->Transform();
    // A tween still running on this transform could overwrite the position and scale set below, so
    // it is ended first.
    engine::Tween::Kill(&rt);
    rt.SetAnchoredPosition(kFinishPosition);
    rt.SetLocalScale({kFinishScale, kFinishScale, kFinishScale});
}

// True on the first call and false afterwards, so a caller can start the crane behind this test
// however often it is triggered.
bool CharacterController::StartCraneOnce() {
    if (_isCraneStarted) return false;
    _isCraneStarted = true;
    return true;
}

void CharacterController::PlayCraneThenFinal(const std::string& crane, const std::string& final,
                                             float finishDelay) {
    using Spine = SpineHelper::SpineHelper;
    engine::TrackEntry entry = Spine::SetAnimation(_character.Get(), crane, false);
    if (!entry) return;
    Spine::OnEvent(
        entry,
        [this](const std::string& name) {
            // The helper hands over only the event's name, so the event data is rebuilt from it.
            // OnEvent gets an empty entry on this path and must not use it.
            engine::EventData e;
            e.name = name;
            OnEvent(engine::TrackEntry(), e);
        },
        this);
    // The name and delay are captured by value, because the handler runs after this function has
    // returned.
    Spine::OnComplete(
        entry,
        [this, final, finishDelay] {
            ShowFinishScreen(finishDelay);
            if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
            if (_finalSound) _finalSound->Play();
            // This starts a new entry without the handlers above, so the loops of the final
            // animation do not trigger the finish again.
            Spine::SetAnimation(_character.Get(), final, true);
        },
        this);
}

void CharacterController::ShowFinishScreen(float duration) {
    engine::StartTask(this, ShowFinishScreenRoutine(duration));
}

engine::Task CharacterController::ShowFinishScreenRoutine(float duration) {
    co_await FrameWaitHelpers::Wait(this, duration);
    // Done after the wait, so the character keeps its place in the level until the screen is about
    // to appear.
    SetPositionY();
    FinishScreen* finish = UIManager::Instance()->ShowScreen<FinishScreen>();
    if (!finish) {
        engine::Log::Error("UIManager: screen FinishScreen is not registered");
        co_return;
    }
    // The transform handed over is this component's own, not the one of _character.
    finish->LoadCharacter(&Transform(), kFinishCharacterScale, true);
}
