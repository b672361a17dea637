#pragma once
// MorviTransform::TreeLevel::Step5Controller: the last step. The broom sweeps the five candles
// away; exactly at the fifth clear the broom goes back to its rest position and 0.5 s later the
// ad offer (the magic-circle picture) shows. Accepted, the broom may be dragged again and sweeps
// the magic circle (a scratch card); when the card completes, or at once when the offer is
// refused, the broom leaves and 1 s later the character hides behind the maze. Solving the maze
// plays the finale on _charSpine: "flower" with "Watering", then "idle7" looped with "Tree"
// looped and the music paused; 4 s later the magic circle hides and the step completes, which
// leads the level to its finish screen.
//
// The candle, card and maze subscriptions are held while the step is enabled; the offer answers
// are subscribed in Play and left only when the step object is destroyed.

#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"
#include "game/core/maze/Maze.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/core/steps/StepController.h"
#include "game/levels/Tree/Broom.h"
#include "game/levels/Tree/Candle.h"
#include "game/shell/audio/SoundController.h"

class UIScreenAdsTool;

namespace MorviTransform::TreeLevel {

class Step5Controller : public StepController {
    ENGINE_COMPONENT(Step5Controller, "MorviTransform.TreeLevel.Step5Controller")
public:
    static constexpr int kCandleCount = 5;
    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kMazeDelay = 1.0f;
    static constexpr float kShowCharacterDelay = 1.0f;
    static constexpr float kFlowerY = 250;
    static constexpr float kIdleY = 500;
    static constexpr float kMoveDuration = 0.4f;
    static constexpr float kWateringDelay = 0.5f;
    static constexpr float kFlowerDuration = 5.0f;
    static constexpr float kFinaleDuration = 4.0f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override {
        StepController::DeclarePlays(plays);
        plays.Animations({"flower", "idle7"});
    }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ZoomInCharacter() override {}
    void ZoomOutCharacter() override {}
    void Play() override;

    int CandlesCleared() const { return _candlesCleared; }

private:
    void OnCandleCleared();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    void OnCleanMagicCircle();
    void RemoveAdsHandlers();
    engine::Task ShowAdsRoutine();
    engine::Task ShowMazeRoutine();
    engine::Task OnMazeSolved();
    engine::Task FinaleRoutine();
    void MoveCharacterY(float y);

    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::SkeletonView> _charSpine;
    engine::Ref<Broom> _broom;
    engine::Ref<ScratchCardTool> _magicCircle;
    std::vector<engine::Ref<Candle>> _candles;
    engine::SpriteName _adsToolSprite;
    engine::Ref<Maze> _maze;
    int _candlesCleared = 0;
    engine::Ref<UIScreenAdsTool> _adsToolScreen;
    AsyncHandlerList::Token _mazeToken = 0;
    bool _isAdsSubscribed = false;
};

}  // namespace MorviTransform::TreeLevel
