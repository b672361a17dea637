#pragma once
// CharacterBlueController: the Blue level's companion ending. It subscribes to nothing itself:
// the template adds OnCompleteLevel to the level's OnLevelCompleted.
//   OnCompleteLevel  the character hides, the maze shows; its Solved is heard (once).
//   solved           0.1 s; the character shows; _soundClaw; "crane8" when the claw step's offer
//                    was taken (Step5Ice.IsWatchAds) else "crane7" once, every event of it
//                    vibrating 100 ms.
//   crane done       "idle9" / "idle8" once; then the music pauses, _soundFinal plays, "final2" /
//                    "final" loops, and 8 s later the finish screen shows the companion's
//                    rectangle (which holds the character) at 0.8.
// MoveUp and PlayHaptic are there for the template. Waits are game time bound to the companion.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/core/maze/Maze.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/levels/Blue/Step5Ice.h"
#include "game/shell/audio/MorviSound.h"

class CharacterBlueController : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(CharacterBlueController, "CharacterBlueController")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterBlue.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"crane7", "crane8", "idle8", "idle9", "final", "final2"});
    }
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kFinishDelay = 8.0f;
    static constexpr float kFinishScale = 0.8f;
    static constexpr float kMoveUpY = 240;
    static constexpr float kMoveUpDuration = 0.05f;
    static constexpr int kVibration = 100;

    void Fields(engine::FieldVisitor& v) override;

    void OnCompleteLevel();
    virtual void MoveUp();
    void PlayHaptic(float seconds);

private:
    void OnSolved();
    engine::Task SolvedRoutine();
    void PlayIdle();
    void PlayFinal();
    engine::Task FinishRoutine();
    engine::Task HapticRoutine(float seconds);
    bool Watched() const;

    engine::Ref<engine::SkeletonView> _characterBlue;
    engine::Ref<Step5Ice> _step5Ice;
    engine::Ref<MorviSound> _soundFinal;
    engine::Ref<MorviSound> _soundClaw;
    engine::Ref<Maze> _circleMaze;
    bool _isListeningToMaze = false;
    bool _isEnding = false;
};
