#pragma once
// Maze: the path-choice puzzle before a character level's finale. Show fades the panel in over
// 0.4 s, then every option's character pulses and the panel takes taps. A choice stops the pulses,
// hides the hint panel and blocks further taps while the character walks. A wrong path lets the
// player try another (the wrong option keeps its button and character hidden; the pulses do not
// resume). The correct path raises Solved and starts SolvedUniEvent at once, while the panel is
// still fully visible, and fades the panel out (0.4 s after a 0.5 s delay), which deactivates the
// maze object.
//
// While the maze object is enabled the music is paused; it resumes when the object is disabled
// (0.9 s after the correct arrival, or when the level is destroyed), undoing any earlier pause a
// Solved handler asked for. While it is enabled the collapsible medium rectangle stays collapsed
// (the player is asked to choose; the box waits for the answer). The maze's tweens carry no "GAMEPLAY" tag:
// they die with their targets.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/maze/AsyncHandlerList.h"
#include "game/core/maze/MazeOption.h"
#include "game/shell/audio/SoundController.h"

class Maze : public engine::Component {
    ENGINE_COMPONENT(Maze, "Maze")
public:
    static constexpr float kFadeInDuration = 0.4f;
    static constexpr float kFadeOutDelay = 0.5f;
    static constexpr float kFadeOutDuration = 0.4f;

    engine::Event<> Solved;
    AsyncHandlerList SolvedUniEvent;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();

private:
    void OnMoveStarted();
    void OnMoveCompleted(bool isCorrect);

    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<MazeOption>> _mazeOptions;
    engine::Ref<engine::RectTransform> _tutorialPanel;
};
