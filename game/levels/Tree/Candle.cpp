/*
 * Carries out what other objects ask of a candle: slide in, glide to a place, light, vanish.
 * LightUp and Clear are each guarded by a flag and raise their event within the same call, so a
 * listener can count events without meeting duplicates. The tweens finish later and report to
 * nobody outside.
 */
#include "game/levels/Tree/Candle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/audio/LevelVibration.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::TreeLevel {

ENGINE_REGISTER_COMPONENT(Candle)

using LevelVibration::Vibrate;

void Candle::Fields(engine::FieldVisitor& v) {
    v.RequiredField("_rectTransform", _rectTransform);
    v.RequiredField("_dragDropController", _dragDropController);
    v.RequiredField("_fireFx", _fireFx);
    v.Field("_soundController", _soundController);
    v.Field("_tutorialStep2", _tutorialStep2);
}

void Candle::OnEnable() {
    if (_dragDropController) _dragDropController->PickedUp.Add(this, &Candle::OnPickedUp);
}

void Candle::OnDisable() {
    if (_dragDropController) _dragDropController->PickedUp.Remove(this, &Candle::OnPickedUp);
}

void Candle::OnPickedUp() {
    if (_tutorialStep2) _tutorialStep2->GetNode().SetActive(false);
}

void Candle::PlayAppearAnimation() {
    GetNode().SetActive(true);
    if (_dragDropController) _dragDropController->SetActive(false);
    // The callback keeps a Ref and tests it, because the candle may be gone when the slide ends
    // 0.5 s later.
    engine::Ref<Candle> self = this;
    ItemHelper::PlayMoveInAnimation(_rectTransform.Get(), MoveDirection::Right, kAppearOffset,
                                    kAppearDuration, [self] {
                                        if (self && self->_dragDropController)
                                            self->_dragDropController->SetActive(true);
                                    });
}

// Lighter calls this every physics step while it touches the candle, so without the flag the sound
// and vibration would restart each time.
void Candle::LightUp() {
    if (_isLightUp) return;
    _isLightUp = true;
    Vibrate(100);
    if (_soundController) _soundController->Play("FireUp");
    if (_fireFx) _fireFx->SetActive(true);
    LightUpEvent.Raise();
}

void Candle::Clear() {
    if (_isClean) return;
    Vibrate(100);
    if (_soundController) _soundController->Play("Broom");
    // The flag, not the node's state, marks a cleared candle: the node stays active for the 0.5 s
    // of the shrink.
    _isClean = true;
    engine::Ref<engine::Node> node = &GetNode();
    engine::Tween::Scale(&Transform(), 0.0f, kClearDuration).OnComplete([node] {
        if (node) node->SetActive(false);
    });
    ClearEvent.Raise();
}

// Dragging ends even when place is null; only the glide needs a target.
void Candle::DoAttach(engine::RectTransform* place) {
    if (_dragDropController) _dragDropController->SetActive(false);
    if (!place) return;
    engine::Tween::Move(&Transform(), place->position(), kAttachDuration).OnComplete([] { Vibrate(100); });
}

}  // namespace MorviTransform::TreeLevel
