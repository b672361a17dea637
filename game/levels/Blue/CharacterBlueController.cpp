/*
 * Runs the Blue level's ending, from the maze to the finish screen. OnCompleteLevel hides the
 * character and shows the maze; once solved, the character returns and plays crane, idle and
 * final, the first two each starting the next by completing. The final animation loops while a
 * timed task opens the finish screen. The ice step's answer picks the variant at each stage.
 */
#include "game/levels/Blue/CharacterBlueController.h"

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

ENGINE_REGISTER_COMPONENT(CharacterBlueController)

using Spine = SpineHelper::SpineHelper;

void CharacterBlueController::Fields(engine::FieldVisitor& v) {
    v.Field("_characterBlue", _characterBlue);
    v.Field("_step5Ice", _step5Ice);
    v.Field("_soundFinal", _soundFinal);
    v.Field("_soundClaw", _soundClaw);
    v.Field("_circleMaze", _circleMaze);
    v.Method("OnCompleteLevel", &CharacterBlueController::OnCompleteLevel);
    v.Method("MoveUp", &CharacterBlueController::MoveUp);
    v.Method("PlayHaptic", &CharacterBlueController::PlayHaptic);
}

bool CharacterBlueController::Watched() const {
    // A missing ice step counts as not watched, which selects "crane7", "idle8" and "final".
    return _step5Ice && _step5Ice->IsWatchAds();
}

void CharacterBlueController::OnCompleteLevel() {
    // The ending starts from the maze's Solved event, so without a maze it stops here and leaves
    // the character visible.
    if (!_circleMaze) {
        engine::Log::Error("CharacterBlueController: no maze on " + Path());
        return;
    }
    if (_characterBlue) _characterBlue->GetNode().SetActive(false);
    _circleMaze->Show();
    // The level may report completion more than once; the maze is shown again but gets no second
    // listener.
    if (!_isListeningToMaze) {
        _isListeningToMaze = true;
        _circleMaze->Solved.Add(this, &CharacterBlueController::OnSolved);
    }
}

void CharacterBlueController::OnSolved() {
    // The ending plays once, however often the maze reports.
    if (_isEnding) return;
    _isEnding = true;
    engine::StartTask(this, SolvedRoutine());
}

engine::Task CharacterBlueController::SolvedRoutine() {
    co_await FrameWaitHelpers::Wait(this, kShowDelay);
    if (_characterBlue) _characterBlue->GetNode().SetActive(true);
    if (_soundClaw) _soundClaw->Play();
    engine::TrackEntry crane =
        Spine::SetAnimation(_characterBlue.Get(), Watched() ? "crane8" : "crane7", false);
    // The event name is ignored, so every event of the crane animation vibrates.
    Spine::OnEvent(
        crane, [](const std::string&) { Companion::Vibrate(kVibration); }, this);
    Spine::OnComplete(
        crane, [this] { PlayIdle(); }, this);
}

void CharacterBlueController::PlayIdle() {
    // Played once, not looped, because its completion leads on to the final animation.
    engine::TrackEntry idle = Spine::SetAnimation(_characterBlue.Get(), Watched() ? "idle9" : "idle8", false);
    Spine::OnComplete(
        idle, [this] { PlayFinal(); }, this);
}

void CharacterBlueController::PlayFinal() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    if (_soundFinal) _soundFinal->Play();
    Spine::SetAnimation(_characterBlue.Get(), Watched() ? "final2" : "final", true);
    // The final animation loops, so the finish screen follows a fixed delay instead of a
    // completion.
    engine::StartTask(this, FinishRoutine());
}

engine::Task CharacterBlueController::FinishRoutine() {
    co_await FrameWaitHelpers::Wait(this, kFinishDelay);
    FinishScreen* finish = UIManager::Instance()->ShowScreen<FinishScreen>();
    if (!finish) {
        engine::Log::Error("UIManager: screen FinishScreen is not registered");
        co_return;
    }
    finish->LoadCharacter(&Transform(), kFinishScale, true);
}

void CharacterBlueController::MoveUp() {
    if (!_characterBlue) return;
    engine::RectTransform& rt = _characterBlue->Transform();
    // Stops an earlier move so that two tweens do not pull the same rectangle.
    engine::Tween::Kill(&rt);
    engine::Tween::LocalMoveY(rt, kMoveUpY, kMoveUpDuration);
}

// The argument is the delay before the vibration, not its length, which is kVibration. Calls do
// not cancel each other: 1 and then 2 at the same moment give two vibrations, one second apart.
void CharacterBlueController::PlayHaptic(float seconds) {
    engine::StartTask(this, HapticRoutine(seconds));
}

engine::Task CharacterBlueController::HapticRoutine(float seconds) {
    co_await FrameWaitHelpers::Wait(this, seconds);
    Companion::Vibrate(kVibration);
}
