/*
 * Counts candle light-up events and turns the fifth into the end of the step. Enabling subscribes
 * to the candles and Play brings the lighter in; the event that brings the count to five sends the
 * lighter away and starts the delayed completion.
 */
#include "game/levels/Tree/Step3Controller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::TreeLevel {

ENGINE_REGISTER_COMPONENT(Step3Controller)

void Step3Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.RequiredField("_lighter", _lighter);
    v.Field("_candles", _candles);
}

void Step3Controller::OnEnable() {
    StepController::OnEnable();
    for (auto& candle : _candles)
        if (candle) candle->LightUpEvent.Add(this, &Step3Controller::OnCandleLightUp);
}

void Step3Controller::OnDisable() {
    StepController::OnDisable();
    // Takes off the handler OnEnable added, so that disabling and enabling again does not count
    // one candle twice.
    for (auto& candle : _candles)
        if (candle) candle->LightUpEvent.Remove(this, &Step3Controller::OnCandleLightUp);
}

void Step3Controller::ZoomInCharacter() {
    ZoomInToY(kZoomScale, kZoomY);
}

void Step3Controller::Play() {
    if (_lighter) _lighter->Appear();
}

void Step3Controller::OnCandleLightUp() {
    ++_candleLightUpCount;
    // Equality lets the ending run once: counts 1 to 4 return here, 5 passes, and a sixth event
    // would return again.
    if (_candleLightUpCount != kCandleCount) return;
    if (_lighter) _lighter->Disappear();
    engine::StartTask(this, CompleteRoutine());
}

engine::Task Step3Controller::CompleteRoutine() {
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform::TreeLevel
