/*
 * Feeds the tip-over-bullet test into the shared jaw wobble on each physics step and turns its
 * completion into a callback and a hidden object. Start gives the wobble its jaws and its sound
 * callbacks, and FixedUpdate then drives it with the engine's clock. OnDisable cuts a running
 * hold.
 */
#include "game/levels/SalesMan/Tweezers.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/core/drag/ItemHelper.h"

ENGINE_REGISTER_COMPONENT(Tweezers)

void Tweezers::Fields(engine::FieldVisitor& v) {
    v.Field("_bulletTransform", _bulletTransform);
    v.Field("_pliersTransform", _pliersTransform);
    v.Field("_tweezersAfter", _tweezersAfter);
    v.Field("_tweezersBefore", _tweezersBefore);
    v.Field("_tryingSound", _tryingSound);
}

void Tweezers::Start() {
    _wobble.SetJaws(_tweezersAfter.Get(), _tweezersBefore.Get());
    _wobble.SetTryingSound(
        [this] {
            if (_tryingSound) _tryingSound->Play();
        },
        [this] {
            if (_tryingSound) _tryingSound->Stop();
        });
}

void Tweezers::FixedUpdate() {
    // Nothing here clears this latch, so tweezers shown again after a finished pull stay idle.
    if (_isPlayAnimBullet) return;
    const bool over = ItemHelper::IsOverlapping(_pliersTransform.Get(), _bulletTransform.Get(), true);
    const double now = engine::Time::time();
    // Read before Step so that the start time is written just on the change from not holding to
    // holding.
    const bool wasHolding = _isCheckingHold;
    const bool done = _wobble.Step(over, now);
    _isCheckingHold = _wobble.IsHolding();
    if (_isCheckingHold && !wasHolding) _holdStartTime = static_cast<float>(now);
    if (!done) return;
    // Set before the callback, so a handler asking IsPlayAnimBullet already gets true.
    _isPlayAnimBullet = true;
    _isCheckingHold = false;
    if (OnDoneCheckHold) OnDoneCheckHold();
    if (_tryingSound) _tryingSound->Stop();
    GetNode().SetActive(false);
}

void Tweezers::OnDisable() {
    if (_tryingSound) _tryingSound->Stop();
    // A hold cut by hiding the tweezers is not resumed when they show again.
    if (_wobble.IsHolding() || _wobble.IsWobbling()) _wobble.Stop();
    _isCheckingHold = false;
}
