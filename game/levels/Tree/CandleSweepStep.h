#pragma once
// MorviTransform::TreeLevel::CandleSweepStep: a last step that carries the level's whole ending
// (the Tree level's, and the Sahur level's built on the same candles and broom). The broom sweeps
// the five candles away; exactly at the fifth clear the broom goes back to its rest position and
// 0.5 s later the ad offer (_adsToolSprite) shows. Accepted, the broom may be dragged again and
// sweeps the magic circle (a scratch card); when the card completes, or at once when the offer is
// refused, the broom leaves and 1 s later the character hides behind the maze (taken once,
// whichever comes). Solving the maze: the character shows, 1 s later the level's Finale plays on
// _charSpine in two beats, each with the character moving to its y in 0.4 s:
//
//   first beat   firstAnimation once with firstSound (after firstSoundDelay; 0: at once), for
//                firstDuration;
//   loop beat    the music paused, loopSound and loopAnimation looped, for loopDuration; then the
//                magic circle hides and the step completes, which leads the level to its finish
//                screen.
//
// The candle, card and maze subscriptions are held while the step is enabled; the offer answers
// are subscribed in Play and left only when the step object is destroyed.

#include <string>
#include <utility>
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

class CandleSweepStep : public StepController {
    ENGINE_COMPONENT(CandleSweepStep, "MorviTransform.TreeLevel.CandleSweepStep")
public:
    static constexpr int kCandleCount = 5;
    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kMazeDelay = 1.0f;
    static constexpr float kShowCharacterDelay = 1.0f;
    static constexpr float kMoveDuration = 0.4f;

    // The two beats after the maze (see above).
    struct Finale {
        float firstY;
        std::string firstSound;
        float firstSoundDelay;
        std::string firstAnimation;
        float firstDuration;
        float loopY;
        std::string loopSound;
        std::string loopAnimation;
        float loopDuration;
    };

    // _soundController, _charSpine, _broom, _magicCircle, _candles, _adsToolSprite, _maze.
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The step never zooms the character: the finale moves it itself.
    void ZoomInCharacter() override {}
    void ZoomOutCharacter() override {}
    void Play() override;

    int CandlesCleared() const { return _candlesCleared; }

protected:
    // `logName` starts the step's error lines.
    CandleSweepStep(Finale finale, std::string logName)
        : _finale(std::move(finale)), _logName(std::move(logName)) {}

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

    Finale _finale;
    std::string _logName;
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
    bool _isMagicCircleDone = false;
};

}  // namespace MorviTransform::TreeLevel
