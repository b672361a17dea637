/*
 * Adds up spraying time, turns it into the flame's scale and signals the end; the contact test is
 * left to the caller of DoSmaller.
 */
#include "game/levels/Mint/Fire.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(Fire)

void Fire::Fields(engine::FieldVisitor& v) {
    v.Field("_fire", _fire);
}

void Fire::Awake() {
    _hitZone = &Transform();
}

void Fire::DoSmaller() {
    // The value -1 marks a fire already out, so TurnOff can't be raised again.
    if (_currentProgress < 0) return;
    _currentProgress += engine::Time::fixedDeltaTime();
    // After 1.5 s of spraying the scale is 1 - 1.5 / 3 = 0.5.
    const float scale = 1.0f - _currentProgress / kBurnDuration;
    if (_fire) _fire->SetLocalScale({scale, scale, scale});
    if (_currentProgress < kBurnDuration) return;
    _currentProgress = -1;
    GetNode().SetActive(false);
    TurnOff.Raise();
}

}  // namespace MorviTransform::Mint
