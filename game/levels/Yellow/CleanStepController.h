#pragma once
// MorviTransform::Yellow::CleanStep::CleanStepController: the last step of the Yellow level. The
// player scrubs the body's dirt with the scouring pad (an outline hint runs until the first
// touch); at 0.95 the pad slides out to the right and the ad offer proposes the head as well.
// Accepted, the pad comes back for the head's three dirt surfaces, done when their summed progress
// reaches 0.95 x 3; refused, the second and third are hidden and the first stays until the
// ending. The character then reacts ("open_eye2"/"idle8" with the head cleaned, else
// "open_eye3"/"idle9"), 3.4 s later fades out and the maze opens. Once the maze is solved the
// character fades back, the crane brings the reward ("crane3" then "final", or "crane4" then
// "final2") with its claw-sound timeline, and 8.333 s after the solution the step completes,
// which ends the level.
//
// Every wait of the reaction and the ending is bound to the step, so a level left meanwhile
// runs none of it; the offer's answers are owned by the step and taken once.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/UIShiny.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/ScratchCards.h"
#include "game/core/dragface/StepOffer.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Yellow/ScouringPad.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Yellow::CleanStep {

class CleanStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(CleanStepController, "MorviTransform.Yellow.CleanStep.CleanStepController")
public:
    static constexpr float kPadBack = 1000;
    static constexpr float kHighlightTime = 1.5f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFadeBackDelay = 0.5f;
    // The waits of the reaction and the ending, in seconds.
    static constexpr float kCloseEyeDelay = 0.003f;
    static constexpr float kReaction = 3.4f;
    static constexpr float kBeforeCrane = 0.8f;
    static constexpr float kToHealing = 0.2f;
    static constexpr float kToVibration = 0.667f;
    static constexpr float kToSecondClaw = 0.4f;
    static constexpr float kToCharacterSound = 1.466f;
    static constexpr float kToComplete = 4.8f;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnDestroy() override;

    bool IsWatchingAds() const { return _isWatchingAds; }
    bool IsCleaningBody() const { return _isCleaningBody; }
    bool IsCleaningHead() const { return _isCleaningHead; }
    float CurrentHeadProgress() const { return _currentHeadProgress; }
    const StepOffer& Offer() const { return _offer; }

private:
    engine::Task PlayRoutine();
    engine::Task ActiveScratchObject();
    void HighlightBody();
    void StopHighlight();
    void SubcribeBodyScratchEvent();
    void SubcribePadHeadScratchEvent();
    void OnBodyBegin();
    void OnBodyDrag();
    void OnBodyEnd();
    void OnHeadBegin();
    void OnHeadDrag();
    void OnHeadEnd();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();
    void OnSolved();
    void ShowFoam(bool shown);
    void TakePad();
    engine::Task PerformCleanDone();
    engine::Task PerformFinalAnimation();

    engine::Ref<engine::CanvasGroup> _charCanvasGroup;
    engine::Ref<MorviSound> _wipeSound;
    engine::Ref<MorviSound> _characterSound;
    engine::Ref<MorviSound> _clawSound;
    engine::Ref<ScouringPad> _scouringPad;
    engine::Ref<engine::RectTransform> _rectHead;
    engine::Ref<engine::RectTransform> _rectBody;
    ScratchCards::List _headScratchList;
    engine::Ref<engine::ScratchManager> _bodyScratch;
    engine::Ref<Maze> _maze;
    engine::Ref<engine::UIShiny> _uiShiny;
    engine::Ref<engine::Image> _imgLineHighlight;
    engine::Ref<engine::Node> _goEyeBrownOverride;
    engine::Ref<engine::Node> _goScratchHealing;
    float _doneValue = 0.95f;
    engine::SpriteName _adsSprite;

    engine::Sequence _highlightSequence;
    int _maxHeadProgress = 0;
    float _currentHeadProgress = 0;
    bool _isCleaningHead = false;
    bool _isCleaningBody = false;
    bool _isWatchingAds = false;
    StepOffer _offer;
    engine::EventToken _solvedHandler = 0;
};

}  // namespace MorviTransform::Yellow::CleanStep
