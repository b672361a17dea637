#pragma once
// StepMaze: the Hat level's maze and final, driven by the pin step. From its start it listens to
// the pin step's OnDoneStepPin (the character hides and the maze shows) and to the maze's Solved:
// 0.1 s later "Claw_Move" and the character back with "idle9"; 0.5 s "crane3" (a 100 ms vibration
// 1.8 s into it); 2.7 s "final" looped, the music paused and "Hat1" looped; 9.6 s OnDoneLevel.
// Waits are game time bound to the component; the delayed vibration carries "GAMEPLAY".

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/task/Task.h"
#include "game/core/maze/Maze.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/SoundController.h"

class StepPinController;

class StepMaze : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(StepMaze, "StepMaze")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterHat.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animations({"idle9", "crane3", "final"}); }
    static constexpr float kReturnDelay = 0.1f;
    static constexpr float kCraneDelay = 0.5f;
    static constexpr float kVibrationDelay = 1.8f;
    static constexpr float kFinalDelay = 2.7f;
    static constexpr float kDoneDelay = 9.6f;

    engine::EventList<> OnDoneLevel;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void OnDoneStepPin();
    void OnDone();

private:
    engine::Task SetAnimationCharacter();

    engine::Ref<engine::SkeletonView> _characterHat;
    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<StepPinController> _stepPinController;
    engine::Ref<Maze> _maze;
    bool _listening = false;
    bool _solved = false;
};
