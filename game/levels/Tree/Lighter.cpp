/*
 * Links a lid, a flame and sounds to being held, and lights candles by overlap. The pick up and
 * drop handlers change only looks and sound; the lighting sits in FixedUpdate and relies on
 * Candle::LightUp to ignore repeats.
 */
#include "game/levels/Tree/Lighter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::TreeLevel {

ENGINE_REGISTER_COMPONENT(Lighter)

void Lighter::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_soundController", _soundController);
    v.RequiredField("_hitBox", _hitBox);
    v.Field("_lid", _lid);
    v.Field("_fireFx", _fireFx);
    v.Field("_candles", _candles);
    v.Field("_tutorial", _tutorial);
}

void Lighter::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorial) _tutorial->Show();
}

void Lighter::RotateLid(float angle) {
    if (!_lid) return;
    // A quick drop would otherwise leave the opening tween turning the lid against the closing
    // one.
    engine::Tween::Kill(_lid.Get());
    engine::Tween::LocalRotate(_lid.Get(), {0, 0, angle}, kLidDuration);
}

void Lighter::OnPickedUp() {
    if (_soundController) _soundController->Play("OpenLighter");
    if (_fireFx) _fireFx->SetActive(true);
    RotateLid(kLidOpenAngle);
    if (_tutorial) _tutorial->GetNode().SetActive(false);
}

void Lighter::OnDropped() {
    if (_soundController) _soundController->Play("CloseLighter");
    if (_fireFx) _fireFx->SetActive(false);
    RotateLid(0);
}

void Lighter::Disappear() {
    DraggableTool::Disappear();
    // Reuses the drop reaction, so the lighter also closes when it leaves while held.
    OnDropped();
}

void Lighter::FixedUpdate() {
    if (!_hitBox) return;
    for (auto& candle : _candles) {
        if (!candle || !candle->RectTransform()) continue;
        if (ItemHelper::IsOverlapping(candle->RectTransform(), _hitBox.Get(), true)) {
            candle->LightUp();
            // If two candles are touched together, the later one in the list has to wait until the
            // earlier no longer overlaps.
            return;
        }
    }
}

}  // namespace MorviTransform::TreeLevel
