#include "game/core/maze/Maze.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/shell/audio/AudioManager.h"

ENGINE_REGISTER_COMPONENT(Maze)

namespace {
// The registered audio manager; none (nothing to pause) when the scene has none.
AudioManager* Audio() {
    return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
}
}  // namespace

void Maze::Fields(engine::FieldVisitor& v) {
    v.Field("_soundController", _soundController);
    v.Field("_canvasGroup", _canvasGroup);
    v.Field("_mazeOptions", _mazeOptions);
    v.Field("_tutorialPanel", _tutorialPanel);
    v.Method("Show", &Maze::Show);
}

void Maze::Awake() {
    // The first activation hands the maze's sound player to every option.
    for (auto& option : _mazeOptions)
        if (option) option->Init(_soundController.Get());
}

void Maze::OnEnable() {
    if (AudioManager* audio = Audio()) audio->PauseMusic();
    // The player is choosing a path: the collapsible rectangle waits until the maze is done.
    MRECCollapManager::HoldWhile(this);
    for (auto& option : _mazeOptions) {
        if (!option) continue;
        option->MoveStarted.Add(this, &Maze::OnMoveStarted);
        option->MoveCompleted.Add(this, &Maze::OnMoveCompleted);
    }
}

void Maze::OnDisable() {
    for (auto& option : _mazeOptions) {
        if (!option) continue;
        option->MoveStarted.Remove(this, &Maze::OnMoveStarted);
        option->MoveCompleted.Remove(this, &Maze::OnMoveCompleted);
    }
    if (_soundController) _soundController->Stop();
    if (AudioManager* audio = Audio()) audio->UnPauseMusic();
    MRECCollapManager::Release(this);
}

void Maze::Show() {
    GetNode().SetActive(true);
    if (!_canvasGroup) return;
    // Not interactable until the fade-in has ended (the template's value does not matter).
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetAlpha(0);
    engine::Ref<Maze> self = this;
    engine::Tween::Fade(_canvasGroup, 1, kFadeInDuration).OnComplete([self] {
        if (!self) return;
        for (auto& option : self->_mazeOptions)
            if (option) option->PlayTutorial();
        if (self->_canvasGroup) self->_canvasGroup->SetInteractable(true);
    });
}

void Maze::OnMoveStarted() {
    for (auto& option : _mazeOptions)
        if (option) option->StopTutorial();
    if (_tutorialPanel) _tutorialPanel->GetNode().SetActive(false);
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
}

void Maze::OnMoveCompleted(bool isCorrect) {
    if (!isCorrect) {
        if (_canvasGroup) _canvasGroup->SetInteractable(true);
        return;
    }
    if (_canvasGroup) {
        engine::Ref<engine::Node> node = &GetNode();
        engine::Tween::Fade(_canvasGroup, 0, kFadeOutDuration).SetDelay(kFadeOutDelay).OnComplete([node] {
            if (node) node->SetActive(false);
        });
    }
    Solved.Raise();
    SolvedUniEvent.Raise();
}
