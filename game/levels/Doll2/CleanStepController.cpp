/*
 * Cleans the body and then, if the ad offer is accepted, the face, before a maze and a crane
 * animation end the step. _currentCleaningPart selects the blobs, cards and rectangle used by the
 * shared drag callbacks. Each drag starts HandleResult, which decides whether the part is finished
 * and sends the pad away. The offer's answer leads to ReturnPad or straight to the maze, and is
 * kept in _isWatchedAds to choose the closing animations. Solving the maze starts PlayCrane, whose
 * end leads through CompleteLater to CompleteStep.
 */
#include "game/levels/Doll2/CleanStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Doll2::CleanStep {

ENGINE_REGISTER_COMPONENT(CleanStepController)

void CleanStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_finalSound", _finalSound);
    v.Field("_wipeSound", _wipeSound);
    v.Field("_clawSound", _clawSound);
    v.Field("_slamSound", _slamSound);
    v.Field("_scouringPad", _scouringPad);
    v.Field("_soapBodyList", _soapBodyList);
    v.Field("_soapFaceList", _soapFaceList);
    v.Field("_scratchBodyDirtyList", _scratchBodyDirtyList);
    v.Field("_scratchFaceDirty", _scratchFaceDirty);
    v.Field("_rectBody", _rectBody);
    v.Field("_rectFace", _rectFace);
    v.Field("_imgLineHighlight", _imgLineHighlight);
    v.Field("_doneValue", _doneValue, 0.95f);
    v.Field("_maze", _maze);
    v.Field("_adsSprite", _adsSprite);
    v.Field("_charCanvasGroup", _charCanvasGroup);
}

void CleanStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    // These are the clips that SetupStep and PlayCrane ask for by name; a name changed there has
    // to be changed here too.
    plays.Animations({"idle6", "crane2", "crane3", "final", "final2"}).Events({"sound"});
}

void CleanStepController::StartStep() {
    DragInterfaceStep::StartStep();
    // The pad starts fully transparent, and HandleResult raises its alpha with the progress of the
    // part.
    if (_scouringPad) _scouringPad->SetAlpha(0);
    SubcribePadEvent();
    // The token check keeps a repeated start from adding a second listener, which would play the
    // slam twice for one event.
    if (_skeletonGraphic && !_eventHandler)
        _eventHandler = _skeletonGraphic->AnimationState().Event.Add(
            [this](engine::TrackEntry entry, const engine::EventData& e) { EventTrigger(entry, e); }, this);
}

void CleanStepController::Play() {
    SetupStep();
    _adsScreen = _offer.Prepare(_adsSprite);
    EnterTool(_scouringPad.Get(), [this] { HighlightBody(); });
    _offer.Listen(
        this, [this] { UIScreenAdsTool_OnAcceptWatchAds(); }, [this] { UIScreenAdsTool_OnRefuseWatchAds(); });
    if (_maze && !_solvedHandler) _solvedHandler = _maze->Solved.Add([this] { OnMazeSolved(); }, this);
}

void CleanStepController::SetupStep() {
    SetCharacter("idle6", true);
    ScratchCards::SetShown(_scratchBodyDirtyList, true);
    if (_scratchFaceDirty) _scratchFaceDirty->GetNode().SetActive(true);
}

// Each loop fills the line, flips its direction, empties it and flips again. The second flip
// restores the starting direction, so a restart begins from the same state. The loop has no end of
// its own; OnDrag hides the line's node when the pad first touches the part.
void CleanStepController::HighlightBody() {
    if (!_imgLineHighlight) return;
    engine::Image* line = _imgLineHighlight.Get();
    line->SetFillAmount(0);
    _highlightSequence =
        engine::Tween::Sequence()
            .Append(engine::Tween::FillAmount(line, 1, kHighlightTime).SetEase(engine::Ease::Linear))
            .AppendCallback([line] { line->SetFillClockwise(!line->fillClockwise()); })
            .Append(engine::Tween::FillAmount(line, 0, kHighlightTime).SetEase(engine::Ease::Linear))
            .AppendCallback([line] { line->SetFillClockwise(!line->fillClockwise()); })
            .SetLoops(-1, engine::LoopType::Restart)
            .SetTarget(line);
}

void CleanStepController::SubcribePadEvent() {
    if (_scouringPad)
        _scouringPad->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void CleanStepController::SetEventWithScratch(bool on) {
    if (_currentCleaningPart == CleanPart::Body)
        ScratchCards::SetInput(_scratchBodyDirtyList, on);
    else
        ScratchCards::SetInput(_scratchFaceDirty.Get(), on);
}

// Returns a reference, because OnDrag erases from the list itself and HandleResult later checks
// whether it is empty.
std::vector<engine::Ref<SoapStep::Soap>>& CleanStepController::CurrentBlobs() {
    return _currentCleaningPart == CleanPart::Body ? _soapBodyList : _soapFaceList;
}

// The body has several cards and counts by their mean, so one card wiped to 1 does not finish it
// while others lag. The face has a single card.
float CleanStepController::GetProgress() const {
    if (_currentCleaningPart == CleanPart::Body) return ScratchCards::Mean(_scratchBodyDirtyList);
    return ScratchCards::Progress(_scratchFaceDirty.Get());
}

void CleanStepController::OnBegin() {
    SetEventWithScratch(true);
}

// Removes at most one soap blob per call, then has the result checked, then updates the wiping
// sound. The blob goes first so that the check can see the list emptied by this very drag.
void CleanStepController::OnDrag() {
    HideHand();
    engine::RectTransform* pad = _scouringPad ? &_scouringPad->Transform() : nullptr;
    auto& blobs = CurrentBlobs();
    const int hit = FirstHit(
        pad, blobs, [](const engine::Ref<SoapStep::Soap>& s) { return s ? s->RectSoap() : nullptr; });
    if (hit >= 0) {
        if (blobs[static_cast<std::size_t>(hit)])
            blobs[static_cast<std::size_t>(hit)]->SetScale(0, SoapStep::Soap::kScaleTime);
        blobs.erase(blobs.begin() + hit);
    }
    engine::StartTask(this, HandleResult());
    if (IsStepCompleted()) return;
    engine::RectTransform* part = _currentCleaningPart == CleanPart::Face ? _rectFace.Get() : _rectBody.Get();
    const bool onPart = Hits(pad, part);
    // _isWiping turns contact into an edge: the sound starts when the pad comes onto the part and
    // stops when it slides off, instead of restarting on each drag update.
    if (onPart && !_isWiping) {
        _isWiping = true;
        PlaySound(_wipeSound);
        if (_imgLineHighlight) _imgLineHighlight->GetNode().SetActive(false);
    } else if (!onPart && _isWiping) {
        _isWiping = false;
        StopSound(_wipeSound);
    }
}

void CleanStepController::OnEnd() {
    SetEventWithScratch(false);
    if (_scouringPad) _scouringPad->ResetPosition(true, nullptr);
    StopSound(_wipeSound);
}

// Removing the callbacks keeps later drags from starting HandleResult again and sending the pad
// away twice. They return only through SubcribePadEvent at the end of ReturnPad.
void CleanStepController::TakePad() {
    if (!_scouringPad) return;
    _scouringPad->RemoveAllEvent();
    _scouringPad->SetActiveDrag(false);
}

engine::Task CleanStepController::HandleResult() {
    const float progress = GetProgress();
    if (_scouringPad) _scouringPad->SetAlpha(progress);
    if (_currentCleaningPart == CleanPart::Body) {
        if (!_soapBodyList.empty() || progress < _doneValue) co_return;
        TakePad();
        engine::Ref<CleanStepController> self(this);
        LeaveTool(_scouringPad.Get(), MoveDirection::Right, kPartLeave, [self] {
            if (!self) return;
            if (self->_scouringPad) self->_scouringPad->GetNode().SetActive(false);
            if (self->_adsScreen) self->_adsScreen->LoadSprite(self->_adsSprite);
            self->_offer.Show();
            // The part changes only after the pad has left, so until then the shared methods still
            // work on the body. It changes whatever the answer to the offer will be.
            self->_currentCleaningPart = CleanPart::Face;
        });
        // The threshold lies below 1, so some dirt can remain on the cards; hiding them clears the
        // rest.
        ScratchCards::SetShown(_scratchBodyDirtyList, false);
    } else {
        if (!_soapFaceList.empty() || progress < _doneValue) co_return;
        TakePad();
        if (_scratchFaceDirty) _scratchFaceDirty->GetNode().SetActive(false);
        engine::Ref<CleanStepController> self(this);
        LeaveTool(_scouringPad.Get(), MoveDirection::Left, kPartLeave, [self] {
            if (!self) return;
            if (self->_scouringPad) self->_scouringPad->GetNode().SetActive(false);
            self->DoShowMaze();
        });
    }
    co_await Wait(kWipeStopDelay);
    // TakePad has removed the release callback that would otherwise stop this sound, so it is
    // stopped here after a short delay.
    StopSound(_wipeSound);
}

// The alpha goes back to 0 because the face is measured from its own card and starts its own
// progress.
void CleanStepController::UIScreenAdsTool_OnAcceptWatchAds() {
    _isWatchedAds = true;
    if (_scouringPad) _scouringPad->SetAlpha(0);
    engine::StartTask(this, ReturnPad());
}

engine::Task CleanStepController::ReturnPad() {
    if (!_scouringPad) co_return;
    _scouringPad->ResetPosition(false, 0.0f, nullptr);
    // The 0-s return lands at a later tween update: the slide-in takes its end from where the
    // pad stands when it starts, so it waits for the pad to be home.
    for (int i = 0; i < kReturnFrames; ++i) co_await engine::NextFrame(this);
    // The pad is tested again because it may have gone during the frames waited above.
    if (!_scouringPad) co_return;
    // A return refused by the drag component (one per press) must not leave the pad outside.
    _scouringPad->Transform().SetPosition(_scouringPad->InitResetPosition());
    // The callbacks are connected on arrival, so a drag cannot be counted for the face while the
    // pad is still sliding in.
    EnterTool(_scouringPad.Get(), [this] { SubcribePadEvent(); });
}

// The face is left uncleaned on this path; OnMazeSolved hides its dirt before the character comes
// back.
void CleanStepController::UIScreenAdsTool_OnRefuseWatchAds() {
    _isWatchedAds = false;
    DoShowMaze();
}

void CleanStepController::DoShowMaze() {
    if (_charCanvasGroup) engine::Tween::Fade(_charCanvasGroup.Get(), 0, kFadeTime);
    if (_maze) _maze->Show();
}

void CleanStepController::OnMazeSolved() {
    RemoveMazeHandler();
    // After a refusal the face dirt is still showing at this point; after a cleaned face it is
    // already hidden.
    if (_scratchFaceDirty) _scratchFaceDirty->GetNode().SetActive(false);
    const bool watched = _isWatchedAds;
    engine::Ref<CleanStepController> self(this);
    // With no canvas group there is no fade whose end could start the crane, so it is started
    // directly.
    if (!_charCanvasGroup) {
        PlayCrane(watched);
        return;
    }
    engine::Tween::Fade(_charCanvasGroup.Get(), 1, kFadeTime)
        .SetDelay(kFadeBackDelay)
        .OnComplete([self, watched] {
            if (self) self->PlayCrane(watched);
        });
}

// An accepted offer plays crane3 and then final2; a refused one plays crane2 and then final. The
// crane clip plays once and its end starts the looping final clip.
void CleanStepController::PlayCrane(bool watched) {
    PlaySound(_clawSound);
    engine::TrackEntry crane = SetCharacter(watched ? "crane3" : "crane2", false);
    engine::Ref<CleanStepController> self(this);
    auto final = [self, watched] {
        if (!self) return;
        PlaySound(self->_finalSound);
        self->SetCharacter(watched ? "final2" : "final", true);
        engine::StartTask(self.Get(), self->CompleteLater());
    };
    // Without a track there is no completion to listen for, so the ending is run at once and the
    // step can still finish.
    if (!crane) {
        final();
        return;
    }
    SpineHelper::SpineHelper::OnComplete(crane, final, this);
}

// The final clip loops, so the step is ended by a fixed time and not by the clip.
engine::Task CleanStepController::CompleteLater() {
    co_await Wait(kFinalTime);
    CompleteStep();
}

// Reacts only to the sound event of the skeleton: the claw sound gives way to the slam, and
// ClawAgain resumes it after a delay.
void CleanStepController::EventTrigger(engine::TrackEntry, const engine::EventData& e) {
    if (e.name != SpineHelper::SpineHelper::kSoundEvent) return;
    StopSound(_clawSound);
    PlaySound(_slamSound);
    engine::StartTask(this, ClawAgain());
}

engine::Task CleanStepController::ClawAgain() {
    co_await Wait(kClawAgainDelay);
    PlaySound(_clawSound);
}

// Called from both CompleteStep and OnDestroy; clearing the token makes the second call do
// nothing.
void CleanStepController::RemoveEventTrigger() {
    if (_skeletonGraphic && _eventHandler) _skeletonGraphic->AnimationState().Event.Remove(_eventHandler);
    _eventHandler = 0;
}

// Called when the maze is solved and again on destruction; the cleared token keeps the same
// listener from being removed twice.
void CleanStepController::RemoveMazeHandler() {
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
}

void CleanStepController::CompleteStep() {
    if (IsStepCompleted()) return;
    RemoveEventTrigger();
    DragInterfaceStep::CompleteStep();
}

// The offer and both listeners are released before the base class is torn down, since their
// callbacks use this step.
void CleanStepController::OnDestroy() {
    _offer.Leave();
    RemoveMazeHandler();
    RemoveEventTrigger();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Doll2::CleanStep
