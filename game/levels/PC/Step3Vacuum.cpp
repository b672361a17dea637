/*
 * Runs the hose step from two signals, a timer that opens touch input and the hose's own finish
 * signal. Play shows the props, then starts both. _isDone links them: the finish sets it, and the
 * timer reads it before announcing that touches are allowed.
 */
#include "game/levels/PC/Step3Vacuum.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/PathHand.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::PC {

ENGINE_REGISTER_COMPONENT(Step3Vacuum)

void Step3Vacuum::Fields(engine::FieldVisitor& v) {
    MorviTransform::StepController::Fields(v);
    v.Field("OnTouchable", OnTouchable);
    v.Field("_groupStep3", _groupStep3);
    v.Field("_vacuum", _vacuum);
    v.Field("_tfPathList", _tfPathList);
    v.Field("_tfHand", _tfHand);
    v.Field("_moveTime", _moveTime, 1.0f);
    v.Field("_canvasGroup", _canvasGroup);
    v.Method("OnDoneStepVacuum", &Step3Vacuum::OnDoneStepVacuum);
    v.Method("OnPlayTutorialHand", &Step3Vacuum::OnPlayTutorialHand);
    v.Method("StopTutorial", &Step3Vacuum::StopTutorial);
}

void Step3Vacuum::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

void Step3Vacuum::Play() {
    if (_groupStep3) _groupStep3->SetActive(true);
    // _isListening keeps a repeated Play from adding the same listener a second time.
    if (_vacuum && !_isListening) {
        _isListening = true;
        _vacuum->OnDoneStep.AddListener(this, &Step3Vacuum::OnDoneStepVacuum);
    }
    engine::StartTask(this, TouchRoutine());
}

engine::Task Step3Vacuum::TouchRoutine() {
    co_await FrameWaitHelpers::Wait(this, kTouchDelay);
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
    // A step finished during the wait must not raise OnTouchable, since that would bring the
    // tutorial back after StopTutorial has run.
    if (!_isDone) OnTouchable.Invoke();
}

void Step3Vacuum::OnDoneStepVacuum() {
    if (_isDone) return;
    // Set before the calls below, so a repeated signal cannot complete the step twice.
    _isDone = true;
    StopTutorial();
    CompleteStep();
    if (_groupStep3) _groupStep3->SetActive(false);
}

void Step3Vacuum::OnPlayTutorialHand() {
    _tutorialHand = Companion::RunPathHand(_tfHand.Get(), _tfPathList, _moveTime);
}

void Step3Vacuum::StopTutorial() {
    _tutorialHand.Kill();
    if (_tfHand) _tfHand->GetNode().SetActive(false);
}

}  // namespace MorviTransform::PC
