/*
 * Counts down while the slingshot is held and fires once at the end. Hold switches the state and
 * the animation, Update does the counting, and Fire sets _isActive, which closes both of them for
 * good.
 */
#include "game/levels/Pink/Slingshot.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/companion/AnimationChain.h"

namespace MorviLevel::Pink {

ENGINE_REGISTER_COMPONENT(Slingshot)

void Slingshot::Fields(engine::FieldVisitor& v) {
    v.Field("_animations", _animations);
    v.Field("_slingshotImage", _slingshotImage);
    v.Field("_holdDuration", _holdDuration);
    v.Field("_sound", _sound);
    v.Field("_tutorial", _tutorial);
    v.Method("Hold", &Slingshot::Hold);
}

void Slingshot::Awake() {
    // Makes Duration() report the full time even before the first press.
    _duration = _holdDuration;
}

void Slingshot::Hold(bool hold) {
    if (_isActive) return;
    if (_tutorial) _tutorial->SetActive(false);
    if (hold) _duration = _holdDuration;
    _isHolding = hold;
    Play(hold ? 0 : 1);
    if (_slingshotImage) _slingshotImage->SetEnabled(!hold);
}

void Slingshot::Update() {
    if (!_isHolding || _isActive) return;
    _duration -= engine::Time::deltaTime();
    // With a hold of 1 s and frames of 0.3 s, the value runs 0.7, 0.4, 0.1, -0.2 and fires on the
    // fourth frame.
    if (_duration <= 0) Fire();
}

void Slingshot::Play(std::size_t index) {
    if (index < _animations.size() && _animations[index])
        _animations[index]->Play();
    else
        engine::Log::Error("Slingshot: no animation " + std::to_string(index) + " on " + Path());
}

void Slingshot::Fire() {
    _isHolding = false;
    _isActive = true;
    if (_sound) _sound->Play();
    Companion::Vibrate(kVibration);
}

}  // namespace MorviLevel::Pink
