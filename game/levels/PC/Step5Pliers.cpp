/*
 * Runs the wire step in two phases. Start, independent of Play, hooks the pliers' completion
 * callback and turns on the wire lines a little later. Play shows the props and starts the touch
 * timer. The pliers' callback ends the step, and _isDone stops a late timer from announcing
 * touches after that.
 */
#include "game/levels/PC/Step5Pliers.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/PathHand.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::PC {

ENGINE_REGISTER_COMPONENT(Step5Pliers)

void Step5Pliers::Fields(engine::FieldVisitor& v) {
    MorviTransform::StepController::Fields(v);
    v.Field("OnTouchable", OnTouchable);
    v.Field("_listLine", _listLine);
    v.Field("_pliersItem", _pliersItem);
    v.Field("_groupStep5", _groupStep5);
    v.Field("_topPCImg", _topPCImg);
    v.Field("_listTutorial", _listTutorial);
    v.Field("_tfPathList", _tfPathList);
    v.Field("_tfHand", _tfHand);
    v.Field("_moveTime", _moveTime, 1.0f);
    v.Field("_canvasGroup", _canvasGroup);
    v.Method("OnCompleteStep", &Step5Pliers::OnCompleteStep);
    v.Method("OnPlayTutorialHand", &Step5Pliers::OnPlayTutorialHand);
    v.Method("StopTutorial", &Step5Pliers::StopTutorial);
}

void Step5Pliers::Start() {
    // This is an assignment to a single callback, not an added listener, so it replaces whatever
    // was set there before and running it again cannot stack calls.
    if (_pliersItem) _pliersItem->OnCompleteStep = [this] { OnCompleteStep(); };
    engine::StartTask(this, StartLines());
}

engine::Task Step5Pliers::StartLines() {
    co_await engine::Frames(this, kLineDelayFrames);
    // Empty entries in the list are skipped, so one unset line does not keep the others from being
    // drawn.
    for (auto& line : _listLine)
        if (line) line->StartCalculating();
}

void Step5Pliers::Play() {
    if (_groupStep5) _groupStep5->SetActive(true);
    if (_topPCImg) _topPCImg->SetActive(true);
    engine::StartTask(this, TouchRoutine());
}

engine::Task Step5Pliers::TouchRoutine() {
    co_await FrameWaitHelpers::Wait(this, kTouchDelay);
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
    // If the pliers finished during the wait, the tutorial must not be started again.
    if (!_isDone) OnTouchable.Invoke();
}

void Step5Pliers::OnCompleteStep() {
    if (_isDone) return;
    _isDone = true;
    StopTutorial();
    // Hides the group but not _topPCImg, which this step leaves showing.
    if (_groupStep5) _groupStep5->SetActive(false);
    CompleteStep();
}

void Step5Pliers::OnPlayTutorialHand() {
    for (auto& mark : _listTutorial)
        if (mark) mark->SetActive(true);
    _tutorialHand = Companion::RunPathHand(_tfHand.Get(), _tfPathList, _moveTime);
}

void Step5Pliers::StopTutorial() {
    _tutorialHand.Kill();
}

}  // namespace MorviTransform::PC
