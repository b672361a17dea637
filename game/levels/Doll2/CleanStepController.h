#pragma once
// MorviTransform::Doll2::CleanStep::CleanStepController: the last step of the Doll2 level. The pad
// wipes the foam blobs off the body and erases its dirt cards (the highlight outline is the hint,
// no hand). On every drag frame: one blob under the pad (list order) shrinks away; the pad's wet
// look takes the part's progress; the body is done when no blob is left and the mean card
// progress reaches _doneValue (0.95 counts). Then the pad leaves to the right and the offer
// proposes the face. Accepted, the pad comes back and the face is cleaned the same way (its
// blobs, its one card) before the maze; refused, the maze opens at once and the face stays dirty
// until it is solved. After the maze: the crane brings the reward ("crane3" then "final2" with the
// face watched, else "crane2" then "final") and the step completes 9.6 s after the final starts.
//
// The wipe sound plays while the pad is over the part being cleaned; a release leaves that state
// as it was, so a pad grabbed again on the part stays quiet until it has left it once.
// After an accepted offer the pad's 0-s return lands before it slides in again, so it arrives on
// the screen (a return that landed after the slide began left it off screen).
// Every wait is bound to the step; the offer's answers and the maze's handler are owned by it.

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/core/dragface/ScratchCards.h"
#include "game/core/dragface/StepOffer.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Doll2/CleanPart.h"
#include "game/levels/Doll2/ScouringPad.h"
#include "game/levels/Doll2/Soap.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/screens/UIScreenAdsTool.h"

namespace MorviTransform::Doll2::CleanStep {

class CleanStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(CleanStepController, "MorviTransform.Doll2.CleanStep.CleanStepController")
public:
    static constexpr float kHighlightTime = 1.5f;
    static constexpr float kPartLeave = 1000;
    static constexpr float kWipeStopDelay = 0.2f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFadeBackDelay = 0.5f;
    static constexpr float kFinalTime = 9.6f;
    static constexpr float kClawAgainDelay = 0.2f;
    // Frames the pad's 0-s return needs to land before it may slide in again.
    static constexpr int kReturnFrames = 3;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void StartStep() override;
    void Play() override;
    void CompleteStep() override;
    void OnDestroy() override;

    CleanPart CurrentCleaningPart() const { return _currentCleaningPart; }
    bool IsWiping() const { return _isWiping; }
    bool IsWatchedAds() const { return _isWatchedAds; }
    float GetProgress() const;
    std::size_t BlobsLeft(CleanPart part) const {
        return part == CleanPart::Body ? _soapBodyList.size() : _soapFaceList.size();
    }
    const StepOffer& Offer() const { return _offer; }

private:
    void SetupStep();
    void HighlightBody();
    void SubcribePadEvent();
    void SetEventWithScratch(bool on);
    void OnBegin();
    void OnDrag();
    void OnEnd();
    engine::Task HandleResult();
    void TakePad();
    void UIScreenAdsTool_OnAcceptWatchAds();
    void UIScreenAdsTool_OnRefuseWatchAds();
    engine::Task ReturnPad();
    void DoShowMaze();
    void OnMazeSolved();
    void PlayCrane(bool watched);
    engine::Task CompleteLater();
    void EventTrigger(engine::TrackEntry entry, const engine::EventData& e);
    engine::Task ClawAgain();
    void RemoveEventTrigger();
    void RemoveMazeHandler();
    std::vector<engine::Ref<SoapStep::Soap>>& CurrentBlobs();

    engine::Ref<MorviSound> _finalSound;
    engine::Ref<MorviSound> _wipeSound;
    engine::Ref<MorviSound> _clawSound;
    engine::Ref<MorviSound> _slamSound;
    engine::Ref<ScouringPad> _scouringPad;
    std::vector<engine::Ref<SoapStep::Soap>> _soapBodyList;
    std::vector<engine::Ref<SoapStep::Soap>> _soapFaceList;
    ScratchCards::List _scratchBodyDirtyList;
    engine::Ref<engine::ScratchManager> _scratchFaceDirty;
    engine::Ref<engine::RectTransform> _rectBody;
    engine::Ref<engine::RectTransform> _rectFace;
    engine::Ref<engine::Image> _imgLineHighlight;
    float _doneValue = 0.95f;
    engine::Ref<Maze> _maze;
    engine::SpriteName _adsSprite;
    engine::Ref<engine::CanvasGroup> _charCanvasGroup;

    engine::Sequence _highlightSequence;
    bool _isWiping = false;
    bool _isWatchedAds = false;
    CleanPart _currentCleaningPart = CleanPart::Body;
    engine::Ref<UIScreenAdsTool> _adsScreen;
    StepOffer _offer;
    engine::EventToken _solvedHandler = 0;
    engine::EventToken _eventHandler = 0;
};

}  // namespace MorviTransform::Doll2::CleanStep
