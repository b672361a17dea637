#pragma once
// MazeOption: one path of the path-choice maze. Tapping its start button raises MoveStarted,
// plays the path's walking sound (key: _index as decimal text, looped), hides the button, sets
// "Sound_1" looped on the small character and walks it along the way points (their world
// positions at the tap) in _moveTime seconds. On arrival it plays "MazeCorrect" or "MazeWrong"
// (the wrong one also hides the character), clears the character's track 0 and raises
// MoveCompleted with _isCorrect. Every sound goes through one sound player, so each new sound
// replaces the one before.

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "game/shell/audio/SoundController.h"

class MazeOption : public engine::Component {
    ENGINE_COMPONENT(MazeOption, "MazeOption")
public:
    static constexpr const char* kWalkAnimation = "Sound_1";
    static constexpr const char* kCorrectSound = "MazeCorrect";
    static constexpr const char* kWrongSound = "MazeWrong";

    engine::Event<> MoveStarted;
    engine::Event<bool> MoveCompleted;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(MorviTransform::SoundController* soundController) { _soundController = soundController; }
    // The character pulses: scale 1.2 in 0.3 s and back, forever.
    void PlayTutorial();
    // Kills the character's tweens (the scale stays where the pulse was).
    void StopTutorial();

    bool IsCorrect() const { return _isCorrect; }
    engine::Button* StartButton() const { return _startButton.Get(); }
    engine::RectTransform* Character() const { return _character.Get(); }

private:
    void OnStartButtonClick();
    void OnArrived();

    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::RectTransform> _character;
    engine::Ref<engine::SkeletonView> _characterSpine;
    int _index = 0;
    float _moveTime = 1;
    std::vector<engine::Ref<engine::RectTransform>> _point;
    bool _isCorrect = false;
    engine::PathType _pathType = engine::PathType::Linear;
    engine::Ref<MorviTransform::SoundController> _soundController;
};
