/*
 * Runs the eyebrow drawing, the ad offer, the maze and the final animation as one chain of
 * callbacks and tasks. The front of _pencilInforList is the eyebrow being drawn: the pencil
 * callbacks work on it, and OnDrag removes it once its card is done. The offer's answer then leads
 * either to another slide-in or to ShowMaze. The maze's Solved event carries control on to
 * DoFinalAnimation, which completes the step. _solvedHandler is non-zero only while the step
 * listens to the maze.
 */
#include "game/levels/Creamy/PencilStepController.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/dragface/ScratchCards.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/levels/Creamy/ToolEntrance.h"

namespace MorviTransform::Creamy::PencilStep {

ENGINE_REGISTER_COMPONENT(PencilStepController)

void PencilStepController::Fields(engine::FieldVisitor& v) {
    TutorialStepController::Fields(v);
    v.Field("_pencil", _pencil);
    v.Field("_pencilInforList", _pencilInforList);
    v.Field("_maze", _maze);
    v.Field("_doneValue", _doneValue, 0.95f);
    v.Field("_adsSprite", _adsSprite);
    v.Field("charCanvasGroup", charCanvasGroup);
    v.Field("_finalAnimation", _finalAnimation);
}

void PencilStepController::CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const {
    // The offer between the eyebrows is answered once: with a third eyebrow the step would wait
    // for a second answer that never comes; with one there is nothing to offer.
    if (_pencilInforList.size() != kEyebrows)
        problems.emplace_back("_pencilInforList", "must hold exactly 2 eyebrows, holds " +
                                                      std::to_string(_pencilInforList.size()));
}

// The names come from template fields, so a new animation field played by this step has to be
// added here as well.
void PencilStepController::DeclarePlays(SkeletonPlays& plays) const {
    TutorialStepController::DeclarePlays(plays);
    for (const PencilInfor& brow : _pencilInforList) plays.Animation(brow.IdleAnimation);
    plays.Animation(_finalAnimation);
}

void PencilStepController::StartStep() {
    TutorialStepController::StartStep();
    SubcribePencilEvent();
}

void PencilStepController::SubcribePencilEvent() {
    if (_pencil)
        _pencil->SetCallbackWithAction([this] { OnBegin(); }, [this] { OnDrag(); }, [this] { OnEnd(); });
}

void PencilStepController::Play() {
    _adsScreen = _offer.Prepare(_adsSprite);
    ToolEntrance::Enter(_pencil.Get(), this);
    _offer.Listen(
        this, [this] { OnAcceptWatchAds(); }, [this] { OnRefuseWatchAds(); });
    // The token check keeps a second Play from adding a second listener, which would run the
    // ending twice.
    if (_maze && !_solvedHandler) _solvedHandler = _maze->Solved.Add([this] { OnSolved(); }, this);
}

// Only the front card takes input, so the later eyebrow cannot be erased before its turn.
void PencilStepController::OnBegin() {
    if (!_pencilInforList.empty())
        ScratchCards::SetInput(_pencilInforList.front().ScratchEyebrow.Get(), true);
}

void PencilStepController::OnEnd() {
    if (!_pencilInforList.empty())
        ScratchCards::SetInput(_pencilInforList.front().ScratchEyebrow.Get(), false);
    if (_pencil) _pencil->ResetPosition(true, nullptr);
}

// Runs during the drag and does nothing until the front card reaches _doneValue: with 0.95, a
// progress of 0.94 returns and 0.95 goes on. The card's input and the pencil's callbacks are
// switched off first, so the finished eyebrow is handled once.
void PencilStepController::OnDrag() {
    if (_pencilInforList.empty() || !_pencil) return;
    const PencilInfor& brow = _pencilInforList.front();
    if (ScratchCards::Progress(brow.ScratchEyebrow.Get()) < _doneValue) return;
    ScratchCards::SetInput(brow.ScratchEyebrow.Get(), false);
    _pencil->RemoveAllEvent();
    _pencil->SetActiveDrag(false);
    _pencil->GetNode().SetActive(false);
    if (_skeletonGraphic)
        SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(), brow.IdleAnimation, true);
    // brow refers to the front element, so its animation has to be started before this erase and
    // brow must not be used after it.
    _pencilInforList.erase(_pencilInforList.begin());
    if (!_pencilInforList.empty()) {
        _adsScreen = _offer.Prepare(_adsSprite);
        _offer.Show();
    } else {
        engine::StartTask(this, ShowMaze());
    }
}

// Brings the pencil back without ToolEntrance::Enter, so the hand is not set up again and the
// reset position recorded at the first entrance stays in force.
void PencilStepController::OnAcceptWatchAds() {
    if (!_pencil) return;
    engine::RectTransform* rt = &_pencil->Transform();
    // Back on its rest place at once, before the slide takes its end from where the pencil is:
    // a return left to a later tween update would land after the slide had started and end the
    // pencil off screen.
    engine::Tween::Kill(rt);
    rt->SetPosition(_pencil->InitResetPosition());
    _pencil->GetNode().SetActive(true);
    engine::Ref<Pencil> pencil = _pencil;
    ItemHelper::PlayMoveInAnimation(rt, MoveDirection::Left, ToolEntrance::kOffset, ToolEntrance::kDuration,
                                    [this, pencil] {
                                        // OnDrag removed the callbacks and switched dragging off;
                                        // both come back only on arrival, so the pencil cannot be
                                        // pulled out of its slide.
                                        if (!pencil) return;
                                        pencil->SetActiveDrag(true);
                                        SubcribePencilEvent();
                                    });
}

void PencilStepController::OnRefuseWatchAds() {
    engine::StartTask(this, ShowMaze());
}

engine::Task PencilStepController::ShowMaze() {
    co_await FrameWaitHelpers::Wait(this, kBeforeMaze);
    if (charCanvasGroup) engine::Tween::Fade(charCanvasGroup.Get(), 0, kFadeTime);
    if (_maze) _maze->Show();
}

// Drops the listener and clears the token, so OnDestroy has nothing left to remove. The fade back
// ends 0.5 + 0.3 = 0.8 s from here, which is just when kBeforeFinal lets the final animation
// start.
void PencilStepController::OnSolved() {
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
    if (charCanvasGroup) engine::Tween::Fade(charCanvasGroup.Get(), 1, kFadeTime).SetDelay(kFadeBackDelay);
    engine::StartTask(this, DoFinalAnimation());
}

engine::Task PencilStepController::DoFinalAnimation() {
    co_await FrameWaitHelpers::Wait(this, kBeforeFinal);
    // The length stays 0 when there is no skeleton, no animation name or no track, so the step
    // then completes without waiting for a loop.
    float length = 0;
    if (_skeletonGraphic && !_finalAnimation.empty())
        if (engine::TrackEntry final =
                SpineHelper::SpineHelper::SetAnimation(_skeletonGraphic.Get(), _finalAnimation, true))
            length = final->AnimationEnd();
    co_await FrameWaitHelpers::Wait(this, length);
    CompleteStep();
}

void PencilStepController::OnDestroy() {
    _offer.Leave();
    if (_maze && _solvedHandler) _maze->Solved.Remove(_solvedHandler);
    _solvedHandler = 0;
    TutorialStepController::OnDestroy();
}

}  // namespace MorviTransform::Creamy::PencilStep
