/*
 * Lets a place accept a single candle, telling the caller by the result whether it was taken.
 */
#include "game/levels/Tree/CandlePlace.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::TreeLevel {

ENGINE_REGISTER_COMPONENT(CandlePlace)

void CandlePlace::Fields(engine::FieldVisitor& v) {
    v.Field("_soundController", _soundController);
    v.Field("_tutorialCircle", _tutorialCircle);
    v.Field("_candles", _candles);
}

void CandlePlace::Awake() {
    _rectTransform = &Transform();
}

bool CandlePlace::Attach(Candle* candle) {
    if (_isAttached || !candle) return false;
    if (_soundController) _soundController->Play("PutDownCandle");
    if (_tutorialCircle) _tutorialCircle->SetActive(false);
    // Set before the event is raised, so a handler asking IsAttached already sees the place as
    // filled.
    _isAttached = true;
    // Covers an Attach that comes before Awake.
    if (!_rectTransform) _rectTransform = &Transform();
    candle->DoAttach(_rectTransform.Get());
    CandleAttached.Raise();
    return true;
}

}  // namespace MorviTransform::TreeLevel
