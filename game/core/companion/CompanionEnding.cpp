/*
 * Plays the closing sequence of a level: the maze replaces the character, solving it brings the
 * character back for a crane animation and then a looping final one, and the finish screen takes
 * over. Each stage is started by the event or animation completion before it, with delays run as
 * tasks bound to this component. Subclasses change timings and names through protected fields and
 * add sounds or extra stages through the virtual hooks.
 */
#include "game/core/companion/CompanionEnding.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(CompanionEnding)

using Spine = SpineHelper::SpineHelper;

void CompanionEnding::Fields(engine::FieldVisitor& v) {
    v.Field("_morviLevelController", _morviLevelController);
    v.Field("_maze", _maze);
    v.Method("ShowMaze", &CompanionEnding::ShowMaze);
}

void CompanionEnding::DeclarePlays(SkeletonPlays& plays) const {
    plays.Animation(_craneAnimation)
        .Animation(_craneBonusAnimation)
        .Animation(_finalAnimation)
        .Animation(_finalBonusAnimation);
}

void CompanionEnding::Start() {
    if (_morviLevelController)
        _morviLevelController->OnLevelCompleted.AddListener(this, &CompanionEnding::ShowMaze);
}

void CompanionEnding::SetCharacterActive(bool active) {
    if (_character) _character->GetNode().SetActive(active);
}

void CompanionEnding::ShowMaze() {
    engine::StartTask(this, ShowMazeRoutine());
}

engine::Task CompanionEnding::ShowMazeRoutine() {
    if (!_maze) {
        engine::Log::Error("CompanionEnding: no maze on " + Path());
        co_return;
    }
    // A zero delay hides the character before the maze shows, so the two never overlap; a positive
    // delay leaves it visible behind the maze until the wait below ends.
    if (_hideDelay <= 0) SetCharacterActive(false);
    _maze->Show();
    // ShowMaze can be called again, by name or by the level event. A second handler would run
    // SolvedRoutine twice for one solve and restart the crane.
    if (!_isListeningToMaze) {
        _isListeningToMaze = true;
        _maze->Solved.Add(this, &CompanionEnding::OnSolved);
    }
    if (_hideDelay > 0) {
        co_await FrameWaitHelpers::Wait(this, _hideDelay);
        SetCharacterActive(false);
    }
}

void CompanionEnding::OnSolved() {
    engine::StartTask(this, SolvedRoutine());
}

engine::Task CompanionEnding::SolvedRoutine() {
    co_await FrameWaitHelpers::Wait(this, _solvedDelay);
    if (_maze) _maze->GetNode().SetActive(false);
    // The character has to be active again before the crane animation is set on it and
    // OnCraneStart runs.
    SetCharacterActive(true);
    OnCraneStart();
    engine::TrackEntry crane =
        Spine::SetAnimation(_character.Get(), Bonus() ? _craneBonusAnimation : _craneAnimation, false);
    Spine::OnEvent(
        crane, [this](const std::string& name) { OnCraneEvent(name); }, this);
    // The final is reached only through this completion, which is why the crane is played without
    // looping.
    Spine::OnComplete(
        crane, [this] { OnCraneComplete(); }, this);
}

void CompanionEnding::OnCraneComplete() {
    PlayFinal();
}

void CompanionEnding::PlayFinal() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
    OnFinalStart();
    engine::TrackEntry final =
        Spine::SetAnimation(_character.Get(), Bonus() ? _finalBonusAnimation : _finalAnimation, true);
    Spine::OnEvent(
        final, [this](const std::string& name) { OnFinalEvent(name); }, this);
    // The final animation loops and never finishes by itself, so the finish screen is timed from
    // its start by _finishDelay.
    engine::StartTask(this, FinishRoutine());
}

engine::Task CompanionEnding::FinishRoutine() {
    co_await FrameWaitHelpers::Wait(this, _finishDelay);
    if (_character) {
        engine::RectTransform& rt = _character->Transform();
        // A tween still running on this rectangle would overwrite the position and scale set next.
        engine::Tween::Kill(&rt);
        rt.SetAnchoredPosition(_finishPosition);
        rt.SetLocalScale({_finishScale, _finishScale, _finishScale});
    }
    FinishScreen* finish = UIManager::Instance()->ShowScreen<FinishScreen>();
    if (!finish) {
        engine::Log::Error("UIManager: screen FinishScreen is not registered");
        co_return;
    }
    // Hands over this component's own rectangle, not _character's, so the placement above is
    // separate from the scale given here.
    finish->LoadCharacter(&Transform(), kFinishCharacterScale, true);
}
