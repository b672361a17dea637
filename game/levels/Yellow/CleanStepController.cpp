/*
 * Chains two scrubbing phases, a maze and a closing animation through callbacks and coroutines.
 * Finishing the body brings up an offer: accepting it rebinds the same pad to the head, while
 * refusing it skips that phase. Both ways meet in PerformCleanDone, which fades the character out
 * and shows the maze; solving that starts the final sequence, which completes the step.
 * _isWatchingAds carries the choice to the end and selects the animations.
 */
#include "game/levels/Yellow/CleanStepController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/AudioManager.h"

namespace MorviTransform::Yellow::CleanStep {

ENGINE_REGISTER_COMPONENT(CleanStepController)

void CleanStepController::DeclarePlays(SkeletonPlays& plays) const {
    DragInterfaceStep::DeclarePlays(plays);
    plays.Animations({"close_eye2", "close_eye4", "open_eye2", "idle8", "open_eye3", "idle9", "crane3",
                      "crane4", "final", "final2"});
}

void CleanStepController::Fields(engine::FieldVisitor& v) {
    DragInterfaceStep::Fields(v);
    v.Field("_charCanvasGroup", _charCanvasGroup);
    v.Field("_wipeSound", _wipeSound);
    v.Field("_characterSound", _characterSound);
    v.Field("_clawSound", _clawSound);
    v.Field("_scouringPad", _scouringPad);
    v.Field("_rectHead", _rectHead);
    v.Field("_rectBody", _rectBody);
    v.Field("_headScratchList", _headScratchList);
    v.Field("_bodyScratch", _bodyScratch);
    v.Field("_maze", _maze);
    v.Field("_uiShiny", _uiShiny);
    v.Field("_imgLineHighlight", _imgLineHighlight);
    v.Field("_goEyeBrownOverride", _goEyeBrownOverride);
    v.Field("_goScratchHealing", _goScratchHealing);
    v.Field("_doneValue", _doneValue, 0.95f);
    v.Field("_adsSprite", _adsSprite);
}

void CleanStepController::StartStep() {
    DragInterfaceStep::StartStep();
    // Each head card counts as up to 1, so the number of cards is the highest sum the head can
    // reach.
    _maxHeadProgress = static_cast<int>(_headScratchList.size());
    SubcribeBodyScratchEvent();
}

void CleanStepController::Play() {
    engine::StartTask(this, PlayRoutine());
}

engine::Task CleanStepController::PlayRoutine() {
    _offer.Prepare(_adsSprite);
    EnterTool(_scouringPad.Get(), nullptr);
    // The highlight and the offer's callbacks wait until the cards are shown and the eye-closing
    // delay has passed.
    co_await ActiveScratchObject();
    HighlightBody();
    _offer.Listen(
        this, [this] { OnAcceptWatchAds(); }, [this] { OnRefuseWatchAds(); });
    // The token is kept so that OnSolved can remove this handler.
    if (_maze) _solvedHandler = _maze->Solved.Add([this] { OnSolved(); }, this);
}

engine::Task CleanStepController::ActiveScratchObject() {
    ScratchCards::SetShown(_headScratchList, true);
    if (_bodyScratch) _bodyScratch->GetNode().SetActive(true);
    co_await Wait(kCloseEyeDelay);
    SetCharacter("close_eye2", true);
}

void CleanStepController::HighlightBody() {
    if (_imgLineHighlight) {
        engine::Image* line = _imgLineHighlight.Get();
        line->GetNode().SetActive(true);
        line->SetFillAmount(0);
        // One round fills the line, flips its direction, drains it and flips back. The two flips
        // cancel out, so every restart begins from the same state.
        _highlightSequence =
            engine::Tween::Sequence()
                .Append(engine::Tween::FillAmount(line, 1, kHighlightTime).SetEase(engine::Ease::Linear))
                .AppendCallback([line] { line->SetFillClockwise(!line->fillClockwise()); })
                .Append(engine::Tween::FillAmount(line, 0, kHighlightTime).SetEase(engine::Ease::Linear))
                .AppendCallback([line] { line->SetFillClockwise(!line->fillClockwise()); })
                .SetLoops(-1, engine::LoopType::Restart)
                .SetTarget(line);
    }
    if (_uiShiny) {
        _uiShiny->GetNode().SetActive(true);
        _uiShiny->Play(true);
    }
}

void CleanStepController::StopHighlight() {
    // The sequence loops without end, so hiding the line is not enough; it has to be killed.
    if (_highlightSequence.IsActive()) engine::Tween::Kill(_highlightSequence);
    if (_imgLineHighlight) _imgLineHighlight->GetNode().SetActive(false);
    if (_uiShiny) {
        _uiShiny->Stop();
        _uiShiny->GetNode().SetActive(false);
    }
}

void CleanStepController::SubcribeBodyScratchEvent() {
    if (_scouringPad)
        _scouringPad->SetCallbackWithAction([this] { OnBodyBegin(); }, [this] { OnBodyDrag(); },
                                            [this] { OnBodyEnd(); });
}

void CleanStepController::OnBodyBegin() {
    StopHighlight();
    // The body card takes input only from the press to the release; OnBodyEnd turns it off again.
    ScratchCards::SetInput(_bodyScratch.Get(), true);
}

void CleanStepController::ShowFoam(bool shown) {
    if (_scouringPad && _scouringPad->ImgSoap()) _scouringPad->ImgSoap()->GetNode().SetActive(shown);
}

// Ends the pad's current phase. With dragging off and the callbacks removed, a further move cannot
// run the completion branch again.
void CleanStepController::TakePad() {
    if (!_scouringPad) return;
    _scouringPad->SetActiveDrag(false);
    _scouringPad->RemoveAllEvent();
}

void CleanStepController::OnBodyDrag() {
    // The threshold is a share of the card: at 0.95 the last 5 percent is filled in for the
    // player.
    if (ScratchCards::Progress(_bodyScratch.Get()) >= _doneValue) {
        ScratchCards::FillAndHide(_bodyScratch.Get());
        TakePad();
        StopSound(_wipeSound);
        _isCleaningBody = false;
        // The pad is hidden before it is put back, so the jump to its start position is not seen,
        // and the offer appears only after the slide out has ended.
        LeaveTool(_scouringPad.Get(), MoveDirection::Right, kLeaveOffset, [this] {
            ShowFoam(false);
            if (_scouringPad) {
                _scouringPad->GetNode().SetActive(false);
                _scouringPad->ResetPosition(0.0f, nullptr);
            }
            _offer.Show();
            StopSound(_wipeSound);
        });
        return;
    }
    if (Hits(_scouringPad ? &_scouringPad->Transform() : nullptr, _rectBody.Get())) {
        ShowFoam(true);
        // Drag calls repeat while the pad moves; the flag starts the sound on entering the body
        // and not on every call.
        if (!_isCleaningBody) {
            PlaySound(_wipeSound);
            _isCleaningBody = true;
        }
    } else if (_isCleaningBody) {
        StopSound(_wipeSound);
        _isCleaningBody = false;
    }
}

void CleanStepController::OnBodyEnd() {
    StopSound(_wipeSound);
    ScratchCards::SetInput(_bodyScratch.Get(), false);
    if (_scouringPad) _scouringPad->ResetPosition(true, nullptr);
}

void CleanStepController::OnAcceptWatchAds() {
    // Rebinding comes first because it also turns dragging off, which the end of the slide then
    // turns on again.
    SubcribePadHeadScratchEvent();
    if (_scouringPad) {
        _scouringPad->GetNode().SetActive(true);
        // The callback holds its own reference and checks it, as the pad may be gone when the
        // slide ends.
        engine::Ref<ScouringPad> pad = _scouringPad;
        // Draggable only once it has arrived: a press during the slide would start from mid-way.
        SlideIn(
            &_scouringPad->Transform(),
            [pad] {
                if (pad) pad->SetActiveDrag(true);
            },
            MoveDirection::Left, kPadBack);
    }
    _isWatchingAds = true;
}

void CleanStepController::OnRefuseWatchAds() {
    engine::StartTask(this, PerformCleanDone());
    // Counting starts at 1, so the first head card stays visible until PerformFinalAnimation hides
    // it. With three cards, cards 1 and 2 disappear here.
    for (std::size_t i = 1; i < _headScratchList.size(); ++i)
        if (_headScratchList[i]) _headScratchList[i]->GetNode().SetActive(false);
    _isWatchingAds = false;
}

void CleanStepController::SubcribePadHeadScratchEvent() {
    if (!_scouringPad) return;
    _scouringPad->SetActiveDrag(false);
    // These callbacks take the place of the body's, so the same pad now drives the head cards.
    _scouringPad->SetCallbackWithAction([this] { OnHeadBegin(); }, [this] { OnHeadDrag(); },
                                        [this] { OnHeadEnd(); });
}

void CleanStepController::OnHeadBegin() {
    ScratchCards::SetInput(_headScratchList, true);
}

void CleanStepController::OnHeadDrag() {
    // Progress is judged over all cards together: with three cards and 0.95 the goal is 2.85, so
    // 1.0 + 1.0 + 0.85 is enough.
    _currentHeadProgress = ScratchCards::Sum(_headScratchList);
    if (_currentHeadProgress >= _doneValue * static_cast<float>(_maxHeadProgress)) {
        ScratchCards::FillAndHide(_headScratchList);
        TakePad();
        StopSound(_wipeSound);
        _isCleaningHead = false;
        engine::StartTask(this, PerformCleanDone());
        return;
    }
    if (Hits(_scouringPad ? &_scouringPad->Transform() : nullptr, _rectHead.Get())) {
        ShowFoam(true);
        if (!_isCleaningHead) {
            PlaySound(_wipeSound);
            _isCleaningHead = true;
            // The eye pose changes together with the sound, on entering and leaving the head, so
            // the loop is not restarted on every drag call.
            SetCharacter("close_eye4", true);
        }
    } else if (_isCleaningHead) {
        StopSound(_wipeSound);
        _isCleaningHead = false;
        SetCharacter("close_eye2", true);
    }
}

void CleanStepController::OnHeadEnd() {
    StopSound(_wipeSound);
    // Clearing the flag lets the next stroke count as a new entry and start the sound and pose
    // again.
    _isCleaningHead = false;
    SetCharacter("close_eye2", true);
    ScratchCards::SetInput(_headScratchList, false);
    if (_scouringPad) _scouringPad->ResetPosition(true, nullptr);
}

// Common end of the cleaning, reached from a finished head or a refused offer. The tool's exit is
// not awaited, so it runs alongside the character's reaction.
engine::Task CleanStepController::PerformCleanDone() {
    StopSound(_wipeSound);
    LeaveTool(_scouringPad.Get(), MoveDirection::Left, kLeaveOffset, [this] {
        ShowFoam(false);
        if (_scouringPad) _scouringPad->GetNode().SetActive(false);
    });
    if (_isWatchingAds) {
        SetCharacter("open_eye2", false);
        QueueCharacter("idle8", true);
    } else {
        SetCharacter("open_eye3", false);
        QueueCharacter("idle9", true);
    }
    // The eye-opening reaction gets its time on screen before the character fades and the maze
    // appears.
    co_await Wait(kReaction);
    if (_charCanvasGroup) engine::Tween::Fade(_charCanvasGroup.Get(), 0, kFadeTime);
    if (_maze) _maze->Show();
}

void CleanStepController::OnSolved() {
    // Removing the handler first means that a repeated Solved cannot start the final sequence
    // twice.
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
    engine::StartTask(this, PerformFinalAnimation());
}

engine::Task CleanStepController::PerformFinalAnimation() {
    if (_goEyeBrownOverride) _goEyeBrownOverride->SetActive(false);
    // The fade back is delayed and not awaited; its delay overlaps the wait before the crane.
    if (_charCanvasGroup) engine::Tween::Fade(_charCanvasGroup.Get(), 1, kFadeTime).SetDelay(kFadeBackDelay);
    co_await Wait(kBeforeCrane);
    const bool watched = _isWatchingAds;
    // After a refusal the first head card is still showing, so it is hidden just before the crane
    // starts.
    if (!watched && !_headScratchList.empty() && _headScratchList[0])
        _headScratchList[0]->GetNode().SetActive(false);
    engine::TrackEntry crane = SetCharacter(watched ? "crane3" : "crane4", false);
    // The callback belongs to the crane's own track entry, so the music pauses when the crane ends
    // and not when the queued loop does.
    SpineHelper::SpineHelper::OnComplete(
        crane,
        [] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PauseMusic();
        },
        this);
    QueueCharacter(watched ? "final" : "final2", true);
    PlaySound(_clawSound);
    // From here the waits add up from the crane's start, and the sounds, vibration and healing
    // follow that clock. Lengthening one delays all later cues and the completion.
    co_await Wait(kToHealing);
    if (_goScratchHealing) _goScratchHealing->SetActive(false);
    co_await Wait(kToVibration);
    Vibrate(100);
    StopSound(_clawSound);
    co_await Wait(kToSecondClaw);
    PlaySound(_clawSound);
    co_await Wait(kToCharacterSound);
    StopSound(_clawSound);
    PlaySound(_characterSound);
    co_await Wait(kToComplete);
    CompleteStep();
}

void CleanStepController::OnDestroy() {
    // The offer's callbacks capture this object, so it is left before the base is torn down.
    _offer.Leave();
    DragInterfaceStep::OnDestroy();
}

}  // namespace MorviTransform::Yellow::CleanStep
