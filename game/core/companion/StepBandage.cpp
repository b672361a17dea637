/*
 * Starts the bandage and a delayed tutorial hand side by side, then waits for the bandage's own
 * report to close the step.
 */
#include "game/core/companion/StepBandage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/framework/time/FrameWaitHelpers.h"

ENGINE_REGISTER_COMPONENT(StepBandage)

void StepBandage::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_monsterEyes", _monsterEyes);
    v.Field("_groupItem3", _groupItem3);
    v.Field("_bandageItem", _bandageItem);
    v.Field("_tutorial", _tutorial);
}

void StepBandage::Play() {
    if (_groupItem3) _groupItem3->SetActive(true);
    if (_bandageItem) {
        // Init runs on each Play, while the listener is added only on the first one, so a replay
        // doesn't make the end handler run twice.
        _bandageItem->Init();
        if (!_listening) _bandageItem->OnDoneStep.AddListener(this, &StepBandage::OnDoneStepBandage);
        _listening = true;
    }
    engine::StartTask(this, ShowTutorial());
}

engine::Task StepBandage::ShowTutorial() {
    co_await FrameWaitHelpers::Wait(this, kTutorialDelay);
    if (_tutorial) _tutorial->Show();
}

void StepBandage::OnDoneStepBandage() {
    if (_monsterEyes) _monsterEyes->Normalize();
    if (_bandageItem) {
        // The bandage's separate item rectangle is shrunk if it has one, otherwise its own
        // transform.
        engine::RectTransform* bandage =
            _bandageItem->RectItem() ? _bandageItem->RectItem() : &_bandageItem->Transform();
        engine::Tween::Scale(bandage, 0.0f, kShrinkDuration).OnComplete([this] {
            if (_groupItem3) _groupItem3->SetActive(false);
        });
    }
    // Doesn't wait for the shrink, so with a bandage the group is still active at this point and
    // hides 0.36 s later.
    CompleteStep();
}
