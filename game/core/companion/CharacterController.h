#pragma once
// CharacterController: the generic companion that owns the ending of a companion-controller level.
// When it starts it listens to its level's OnLevelCompleted. Then: the character hides and the
// circle maze shows; 0.5 s (game time, bound to the companion) after the maze is solved the
// character shows again and OnDoneMaze runs. The base OnDoneMaze only hides the maze and shows the
// character: a plain CharacterController shows no finish screen. Level companions derive it,
// play their final animation (attaching OnEvent for its "sound" vibrations) and end with
// ShowFinishScreen(duration): wait, SetPositionY, and the finish screen adopts the companion's
// object at 0.8.
//
// Without a level controller it does not subscribe, and the level ends with no finish screen.

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviLevelController.h"
#include "game/core/maze/Maze.h"
#include "game/shell/audio/MorviSound.h"

class CharacterController : public engine::Component {
    ENGINE_COMPONENT(CharacterController, "CharacterController")
public:
    static constexpr float kShowCharacterDelay = 0.5f;
    static constexpr int kSoundVibration = 50;
    static constexpr float kFinishCharacterScale = 0.8f;
    static constexpr engine::Vector2 kFinishPosition{0, 320};
    static constexpr float kFinishScale = 0.9f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    virtual void OnCompleteLevel();
    virtual void OnDoneMaze();
    virtual void OnEvent(engine::TrackEntry trackEntry, const engine::EventData& e);
    virtual void SetPositionY();
    // Started and not awaited.
    virtual void ShowFinishScreen(float duration);

protected:
    // The crane-then-final ending a companion runs from OnDoneMaze, once however often the maze
    // reports: `crane` plays once with its events sent to OnEvent (with no track entry); when it
    // ends the music pauses, _finalSound plays, `final` loops and ShowFinishScreen(finishDelay)
    // starts. False when it had already started (the caller plays its crane sound only on true).
    bool StartCraneOnce();
    void PlayCraneThenFinal(const std::string& crane, const std::string& final, float finishDelay);

    engine::Ref<MorviLevel::Olmer::MorviLevelController> _morviController;
    engine::Ref<engine::SkeletonView> _character;
    engine::Ref<MorviSound> _finalSound;
    engine::Ref<Maze> _circleMaze;

private:
    void OnMazeSolved();
    engine::Task MazeSolvedRoutine();
    engine::Task ShowFinishScreenRoutine(float duration);
    void SetCharacterActive(bool active);

    bool _isListeningToMaze = false;
    bool _isCraneStarted = false;
};
