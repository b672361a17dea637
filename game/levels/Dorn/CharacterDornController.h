#pragma once
// MorviTransform::Dorn::CharacterDornController: the Dorn level's companion, which owns the ending
// and the level's one offer. When it starts it listens to the level's OnLevelCompleted and to the
// offer's OnAdsClick and OnCloseClick.
//   level completed  the character hides, the circle maze shows (its Solved heard once)
//   solved           0.1 s; the maze hides, the character shows, _soundClaw; "crane7" once (each
//                    "sound": _click05, 50 ms); then "idle6" loops and 0.5 s later the offer shows
//   accepted         _isClickAds set; 0.2 s later _jumpSound; "smile" once, then the final routine
//   refused/closed   the final routine (also when the offer answers at once: one was already taken)
//   final routine    0.5 s; "final2" (accepted) or "final" loops, the music pauses, _soundFinal;
//                    8 s later the character's tweens are killed, it stands at (0, 320) with
//                    scale 0.9, and the finish screen takes the companion's rectangle at 0.8
// The final routine runs once. _isClickAds starts false in every level object. Waits are game
// time bound to the companion.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/core/companion/MorviLevelController.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/core/maze/Maze.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Dorn {

class CharacterDornController : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(CharacterDornController, "MorviTransform.Dorn.CharacterDornController")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterDorn.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override {
        plays.Animations({"crane7", "idle6", "smile", "final", "final2"}).Events({"sound"});
    }
    static constexpr float kSolvedDelay = 0.1f;
    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kJumpDelay = 0.2f;
    static constexpr float kFinalDelay = 0.5f;
    static constexpr float kFinishDelay = 8.0f;
    static constexpr float kFinishScale = 0.9f;
    static constexpr float kFinishCharacterScale = 0.8f;
    static constexpr int kVibration = 50;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void OnCompleteLevel();
    void OnClickAds();
    void OnClickCloseAds();
    bool IsClickAds() const { return _isClickAds; }

private:
    void OnSolved();
    engine::Task SolvedRoutine();
    engine::Task OfferLater();
    engine::Task JumpSoundLater();
    void StartFinal();
    engine::Task FinalRoutine();
    void SetCharacterActive(bool active);

    engine::Ref<MorviLevel::Olmer::MorviLevelController> _morviController;
    engine::Ref<engine::SkeletonView> _characterDorn;
    engine::Ref<MorviStepAds> _stepAds;
    engine::Ref<MorviSound> _soundFinal;
    engine::Ref<MorviSound> _soundClaw;
    engine::Ref<MorviSound> _click05;
    engine::Ref<MorviSound> _jumpSound;
    engine::Ref<Maze> _circleMaze;
    bool _isClickAds = false;
    bool _isListeningToMaze = false;
    bool _isAnswered = false;
    bool _isFinalStarted = false;
};

}  // namespace MorviTransform::Dorn
