#pragma once
// LevelPurpleController: the root of the Purple level. It walks its steps as a
// MorviLevelController does, but plays the ending itself, with no companion:
//
//   after the last step  OnLevelCompleted; the character hides, the maze shows (its Solved
//                        handler is added once)
//   solved               0.5 s; OnMazeSolved (the template shows the character again and plays
//                        what comes before the final animation); then
//                          an offer of this play already accepted (MorviStepAds::IsUsed):
//                          2.7 s; ShowScreenFinish
//                          else: 3 s; the offer morviStepAds shows (its answers are wired to
//                          ShowScreenFinish in the template)
//   ShowScreenFinish     returns at once; 1 s; the music pauses, finalAnimation plays on the
//                        level character, finalSound plays; 12 s; the base ShowScreenFinish
//                        (OnShowScrenFinish, the finish screen adopts the level at 0.8)
//
// The waits are game time bound to the level. A second ShowScreenFinish while the first runs (or
// after it) is logged and ignored: the finish screen opens once.

#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/core/companion/MorviLevelController.h"
#include "game/core/companion/MorviStepAds.h"
#include "game/shell/audio/MorviSound.h"

class LevelPurpleController : public MorviLevel::Olmer::MorviLevelController {
    ENGINE_COMPONENT(LevelPurpleController, "LevelPurpleController")
public:
    static constexpr float kMazeSolvedDelay = 0.5f;
    static constexpr float kUsedFinishDelay = 2.7f;
    static constexpr float kOfferDelay = 3.0f;
    static constexpr float kFinalDelay = 1.0f;
    static constexpr float kFinishScreenDelay = 12.0f;

    void Fields(engine::FieldVisitor& v) override;

    void OnCompleteLevel() override;
    void ShowScreenFinish() override;

    bool IsFinishing() const { return _isFinishing; }

private:
    void OnSolved();
    engine::Task SolvedRoutine();
    engine::Task FinishRoutine();

    engine::Ref<MorviStepAds> morviStepAds;
    engine::Ref<MorviAnimation> finalAnimation;
    engine::Ref<MorviSound> finalSound;
    bool _isListeningToSolved = false;
    bool _isFinishing = false;
};
