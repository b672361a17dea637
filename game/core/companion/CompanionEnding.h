#pragma once
// CompanionEnding: the ending a companion plays after the last step of a MorviLevelController
// level. When it starts it listens to the level's OnLevelCompleted (nothing when the level or its
// list is missing: the level then ends without an ending). Then:
//   ShowMaze     the maze shows and the character hides (after _hideDelay s, or at once when 0);
//                the Solved handler is added once.
//   solved       _solvedDelay s; the maze hides, the character shows; OnCraneStart; the crane
//                animation (bonus or plain, by Bonus()) once, its events to OnCraneEvent.
//   crane done   music paused; OnFinalStart; the final animation (bonus or plain) looped, its
//                events to OnFinalEvent; _finishDelay s later the character's tweens are killed,
//                it is put at _finishPosition with scale _finishScale, and the finish screen shows
//                the companion's own rectangle at 0.8.
// Waits are game time bound to the companion. A level's companion derives it, names its fields
// (character, sounds) and sets its timings and names in its constructor.
//
// Members: CharacterBlackController, CharacterClockController, CharacterPCController,
// PinkiDollController (through HeldItemEnding).

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviLevelController.h"
#include "game/core/maze/Maze.h"
#include "game/core/steps/CharacterPlays.h"

class CompanionEnding : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(CompanionEnding, "CompanionEnding")
public:
    static constexpr float kFinishCharacterScale = 0.8f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    virtual void ShowMaze();

    const engine::SkeletonView* PlaysOn() const override { return _character.Get(); }
    // Both cranes and both finals (a subclass adds what it plays besides).
    void DeclarePlays(SkeletonPlays& plays) const override;

protected:
    virtual bool Bonus() const { return false; }
    virtual void OnCraneStart() {}
    virtual void OnCraneEvent(const std::string&) {}
    virtual void OnFinalStart() {}
    virtual void OnFinalEvent(const std::string&) {}
    // After the crane animation completes (default: PlayFinal). A companion with something between
    // the crane and the final (an offer) overrides it and calls PlayFinal itself.
    virtual void OnCraneComplete();
    // Music paused; OnFinalStart; the final animation (bonus or plain) looped; the finish after
    // _finishDelay s.
    void PlayFinal();

    engine::Ref<MorviLevel::Olmer::MorviLevelController> _morviLevelController;
    engine::Ref<Maze> _maze;
    engine::Ref<engine::SkeletonView> _character;  // named by the derived companion

    float _hideDelay = 0;
    float _solvedDelay = 0.4f;
    float _finishDelay = 5.0f;
    engine::Vector2 _finishPosition{0, 320};
    float _finishScale = 0.9f;
    std::string _craneAnimation{"crane"}, _craneBonusAnimation{"crane2"};
    std::string _finalAnimation{"final"}, _finalBonusAnimation{"final2"};

private:
    engine::Task ShowMazeRoutine();
    void OnSolved();
    engine::Task SolvedRoutine();
    engine::Task FinishRoutine();
    void SetCharacterActive(bool active);

    bool _isListeningToMaze = false;
};
