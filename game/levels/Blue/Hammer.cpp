/*
 * Turns the first trigger reported by the base tool into a single timed sequence: hit animation,
 * wait, reveal, completion event. The sequence runs as a task owned by this component, and a flag
 * raised before it starts turns later triggers away.
 */
#include "game/levels/Blue/Hammer.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"

namespace MorviTransform::BLue {

ENGINE_REGISTER_COMPONENT(Hammer)

using Spine = SpineHelper::SpineHelper;

Hammer::Hammer() {
    // The hammer is carried upright: no tilt on pick-up.
    _pickAngle = 0;
}

void Hammer::Fields(engine::FieldVisitor& v) {
    TriggerTool::Fields(v);
    v.Field("OnCompleteStep", OnCompleteStep);
    v.Field("_characterBlue", _characterBlue);
    v.Field("_scratchCard", _scratchCard);
    v.Field("_hammerSound", _hammerSound);
}

void Hammer::OnTrigger(int) {
    if (_isHit) return;
    _isHit = true;
    engine::StartTask(this, HitRoutine());
}

engine::Task Hammer::HitRoutine() {
    engine::TrackEntry entry = Spine::SetAnimation(_characterBlue.Get(), "hammer", false);
    Spine::OnSoundEvent(
        entry,
        [this] {
            if (_hammerSound) _hammerSound->Play();
            Companion::Vibrate(kVibration);
        },
        this);
    // The next stage follows this fixed 1.45 s, not the end of the animation, so a "hammer" of
    // another length needs kHitDuration changed with it.
    co_await FrameWaitHelpers::Wait(this, kHitDuration);
    if (_scratchCard) _scratchCard->SetActive(true);
    Spine::SetAnimation(_characterBlue.Get(), "idle", true);
    OnCompleteStep.Invoke();
}

}  // namespace MorviTransform::BLue
