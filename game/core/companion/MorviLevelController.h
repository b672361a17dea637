#pragma once
// MorviLevel::Olmer::MorviLevelController: the root of a companion-controller level. It walks its
// steps like any character level, but after the last step it only raises OnLevelCompleted: a
// companion in the template (a CharacterController, or the level's own) owns the ending.
//
// StartLevel: the base start, then MorviAnimation::Character becomes this level's character and
// multi-touch input is switched off (only the first touch counts). Nothing switches it on again:
// it stays off for the rest of the run, in every later level too.
//
// ShowMaze(d), wired in templates: the character hides and the maze shows. When it is solved:
// OnMazeSolved; 0.5 s; the character shows; 0.45 s; the music is paused (the maze's own un-pause,
// 0.9 s after the arrival, has already run by then); d s; ShowScreenFinish. The waits are game
// time bound to the level. The Solved handler is added once, however often ShowMaze is called,
// so the ending can never run twice.
//
// ShowScreenFinish: OnShowScrenFinish, then the finish screen adopts the whole level at 0.8.

#include "engine/base/Ref.h"
#include "engine/core/EventList.h"
#include "engine/task/Task.h"
#include "game/core/maze/Maze.h"
#include "game/core/steps/LevelController.h"

namespace MorviLevel::Olmer {

class MorviLevelController : public MorviTransform::LevelController {
    ENGINE_COMPONENT(MorviLevelController, "MorviLevel.Olmer.MorviLevelController")
public:
    static constexpr float kShowCharacterDelay = 0.5f;
    static constexpr float kPauseMusicDelay = 0.45f;

    engine::EventList<> OnLevelCompleted;
    engine::EventList<> OnShowScrenFinish;
    engine::EventList<> OnMazeSolved;

    void Fields(engine::FieldVisitor& v) override;

    void StartLevel(LevelConfig* levelConfig) override;
    void OnCompleteLevel() override;
    virtual void ShowScreenFinish();
    virtual void ShowMaze(float delayToShowFinishScreen);

protected:
    engine::Ref<Maze> _maze;

private:
    void OnSolved();
    engine::Task MazeSolvedRoutine();

    bool _isListeningToMaze = false;
    float _delayToShowFinishScreen = 0;
};

}  // namespace MorviLevel::Olmer
