/*
 * Plays two sounds from one call by running a small task that sleeps between them. Each call
 * starts its own task, so calls closer together than the delay overlap. A missing sound is
 * skipped, but the vibration still comes.
 */
#include "game/levels/White/EatPin.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::White {

ENGINE_REGISTER_COMPONENT(EatPin)

void EatPin::Fields(engine::FieldVisitor& v) {
    v.Field("_soundEat", _soundEat);
    v.Field("_soundEat2", _soundEat2);
    v.Method("OnPlaySound", &EatPin::OnPlaySound);
}

void EatPin::OnPlaySound(float delay) {
    engine::StartTask(this, PlaySoundRoutine(delay));
}

engine::Task EatPin::PlaySoundRoutine(float delay) {
    if (_soundEat) _soundEat->Play();
    co_await FrameWaitHelpers::Wait(this, delay);
    if (_soundEat2) _soundEat2->Play();
    Companion::Vibrate(kVibration);
}

}  // namespace MorviTransform::White
