/*
 * Turns a tap on the start button into a timed walk and reports both ends of it through events.
 * The maze listens to them: it stops the pulses and blocks input at the start, and judges the
 * result at the end. Init must supply the sound player before the tap for the sounds to be heard,
 * unless the field is already set.
 */
#include "game/core/maze/MazeOption.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"

ENGINE_REGISTER_COMPONENT(MazeOption)

void MazeOption::Fields(engine::FieldVisitor& v) {
    v.Field("_startButton", _startButton);
    v.Field("_character", _character);
    v.Field("_characterSpine", _characterSpine);
    v.Field("_index", _index);
    v.Field("_moveTime", _moveTime);
    v.Field("_point", _point);
    v.Field("_isCorrect", _isCorrect);
    v.Field("_pathType", _pathType);
    v.Field("_soundController", _soundController);
}

void MazeOption::OnEnable() {
    // Paired with OnDisable; without the removal, a re-enabled option would answer one tap twice.
    if (_startButton) _startButton->onClick.AddListener(this, &MazeOption::OnStartButtonClick);
}

void MazeOption::OnDisable() {
    if (_startButton) _startButton->onClick.RemoveListener(this, &MazeOption::OnStartButtonClick);
}

void MazeOption::PlayTutorial() {
    if (_character) engine::Tween::Scale(_character, 1.2f, 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
}

void MazeOption::StopTutorial() {
    if (_character) engine::Tween::Kill(_character.Get());
}

void MazeOption::OnStartButtonClick() {
    // Must come before the walk starts: the maze answers by calling StopTutorial on its options,
    // which kills the character's tweens and would kill the walk too.
    MoveStarted.Raise();
    if (_soundController) _soundController->Play(std::to_string(_index), true);
    if (_startButton) _startButton->GetNode().SetActive(false);
    SpineHelper::SpineHelper::SetAnimation(_characterSpine.Get(), kWalkAnimation, true);
    if (!_character) return;
    std::vector<engine::Vector3> points;
    points.reserve(_point.size());
    // Positions are read once, so way points that move later do not bend a walk in progress.
    for (const auto& p : _point)
        if (p) points.push_back(p->position());
    engine::Ref<MazeOption> self = this;
    engine::Tween::Path(_character, points, _moveTime, _pathType, 10).OnComplete([self] {
        if (self) self->OnArrived();
    });
}

void MazeOption::OnArrived() {
    if (_soundController) _soundController->Play(_isCorrect ? kCorrectSound : kWrongSound, false);
    if (!_isCorrect && _character) _character->GetNode().SetActive(false);
    if (_characterSpine) _characterSpine->AnimationState().ClearTrack(0);
    // Raised after the option's own cleanup, because a correct result makes the maze raise Solved
    // within its handler.
    MoveCompleted.Raise(_isCorrect);
}
