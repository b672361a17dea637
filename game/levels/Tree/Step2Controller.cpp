/*
 * Matches candles to places by testing overlaps and finishes on a count. FixedUpdate finds a pair,
 * records the candle and calls CandlePlace::Attach, whose CandleAttached event brings control back
 * to OnCandleAttached for counting. Two records work together: _attachedCandles stops a candle
 * from going to a second place, and the place's own flag stops it from taking a second candle.
 */
#include "game/levels/Tree/Step2Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::TreeLevel {

ENGINE_REGISTER_COMPONENT(Step2Controller)

void Step2Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.RequiredField("_candleTray", _candleTray);
    v.Field("_candles", _candles);
    v.Field("_candlePlaces", _candlePlaces);
    v.Field("_tutorial", _tutorial);
}

void Step2Controller::OnEnable() {
    StepController::OnEnable();
    for (auto& place : _candlePlaces)
        if (place) place->CandleAttached.Add(this, &Step2Controller::OnCandleAttached);
}

void Step2Controller::OnDisable() {
    StepController::OnDisable();
    for (auto& place : _candlePlaces)
        if (place) place->CandleAttached.Remove(this, &Step2Controller::OnCandleAttached);
}

// Candles and tray are separate tweens with the same 500 offset and 0.5 s duration, so they slide
// in side by side. Without a tray the candles still appear, but the tutorial hand is not shown.
void Step2Controller::Play() {
    for (auto& place : _candlePlaces)
        if (place) place->GetNode().SetActive(true);
    for (auto& candle : _candles)
        if (candle) candle->PlayAppearAnimation();
    if (!_candleTray) return;
    _candleTray->GetNode().SetActive(true);
    engine::Ref<DragTutorialHand> tutorial = _tutorial;
    ItemHelper::PlayMoveInAnimation(_candleTray.Get(), MoveDirection::Right, kTrayOffset, kTrayDuration,
                                    [tutorial] {
                                        if (tutorial) tutorial->Show();
                                    });
}

bool Step2Controller::IsAttachedSomewhere(const Candle* candle) const {
    for (const auto& taken : _attachedCandles)
        if (taken.Get() == candle) return true;
    return false;
}

void Step2Controller::FixedUpdate() {
    for (auto& place : _candlePlaces) {
        // The active test also ends the matching once the fifth attach has hidden the places.
        if (!place || place->IsAttached() || !place->GetNode().ActiveInHierarchy()) continue;
        for (const auto& candle : place->Candles()) {
            if (!candle || !candle->RectTransform() || IsAttachedSomewhere(candle.Get())) continue;
            if (!ItemHelper::IsOverlapping(place->RectTransform(), candle->RectTransform(), true)) continue;
            // Recorded before Attach, so the candle already counts as taken when the event's
            // handlers run. If two free places overlap the same candle, the earlier place gets it
            // and the later one looks further down its own list within the same step.
            _attachedCandles.push_back(candle);
            place->Attach(candle.Get());
            break;
        }
    }
}

void Step2Controller::OnCandleAttached() {
    ++_candleAttachedCount;
    if (_candleAttachedCount != kCandleCount) return;
    for (auto& place : _candlePlaces)
        if (place) place->GetNode().SetActive(false);
    engine::StartTask(this, CompleteRoutine());
}

engine::Task Step2Controller::CompleteRoutine() {
    if (_candleTray) {
        engine::Ref<engine::RectTransform> tray = _candleTray;
        ItemHelper::PlayMoveOutAnimation(_candleTray.Get(), MoveDirection::Left, kTrayOffset, kTrayDuration,
                                         [tray] {
                                             if (tray) tray->GetNode().SetActive(false);
                                         });
    }
    // The tray needs 0.5 s to slide out, so it is gone well before the step completes at 1 s.
    co_await FrameWaitHelpers::Wait(this, kCompleteDelay);
    CompleteStep();
}

}  // namespace MorviTransform::TreeLevel
