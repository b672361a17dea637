#pragma once
// ZandroTransform::SahurLevel::Step5Controller: the Sahur level's last step, which carries its
// whole ending. The Tree level's broom sweeps the five candles away; at the fifth clear the broom
// goes back to its rest position and 0.5 s later the ad offer shows. Accepted, the broom may be
// dragged again and sweeps the magic circle (a scratch card); when the card completes, or at once
// when the offer is refused, the broom leaves and 1 s later the character hides behind the maze.
// Solving the maze: the character shows, 1 s later it rises to y 250 with "Claw" and "crane3",
// 3 s later to y 500 with the music paused, "Final" looped and "final" looped; 4 s later the magic
// circle hides and the step completes, which leads the level to its finish screen. The step never
// zooms the character.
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

namespace ZandroTransform::SahurLevel {

class Step5Controller : public MorviTransform::StepController {
    ENGINE_COMPONENT(Step5Controller, "ZandroTransform.SahurLevel.Step5Controller")
public:
    static constexpr int kCandleCount = 5;
    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kMazeDelay = 1.0f;
    static constexpr float kShowCharacterDelay = 1.0f;
    static constexpr float kCraneY = 250;
    static constexpr float kFinalY = 500;
    static constexpr float kMoveDuration = 0.4f;
    static constexpr float kCraneDuration = 3.0f;
    static constexpr float kFinalDuration = 4.0f;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ZoomInCharacter() override {}
    void ZoomOutCharacter() override {}
    void Play() override;

    int CandlesCleared() const { return _candlesCleared; }

private:
    void OnClearCandle();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    void OnCleanMagicCircle();
    void RemoveAdsHandlers();
    engine::Task ShowAdsRoutine();
    engine::Task ShowMazeRoutine();
    engine::Task OnSolvedMaze();
    engine::Task FinalRoutine();
    void MoveCharacterY(float y);

    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<engine::SkeletonView> _charSpine;
    engine::Ref<MorviTransform::TreeLevel::Broom> _broom;
    engine::Ref<MorviTransform::ScratchCardTool> _magicCircle;
    std::vector<engine::Ref<MorviTransform::TreeLevel::Candle>> _candles;
    engine::SpriteName _adsToolSprite;
    engine::Ref<Maze> _maze;
    int _candlesCleared = 0;
    engine::Ref<UIScreenAdsTool> _adsToolScreen;
    AsyncHandlerList::Token _mazeToken = 0;
    bool _isAdsSubscribed = false;
    bool _isMagicCircleDone = false;
};

}  // namespace ZandroTransform::SahurLevel
