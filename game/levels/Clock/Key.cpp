/*
 * Turns the key's overlap with a target into one character animation and the end of the step.
 * OnTrigger ignores which target was hit and calls OnInterac, which picks the animation by
 * Step4Claw::IsClickAds and hangs the sound and completion callbacks on the returned entry.
 */
#include "game/levels/Clock/Key.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/levels/Clock/Step4Claw.h"

namespace MorviTransform::Clock {

ENGINE_REGISTER_COMPONENT(Key)

using Spine = SpineHelper::SpineHelper;

void Key::Fields(engine::FieldVisitor& v) {
    TriggerTool::Fields(v);
    v.Field("OnComplete", OnComplete);
    v.Field("_uiDragAndDropItem", _dragItem);
    v.Field("_characterClock", _characterClock);
    v.Field("_keySound", _keySound);
}

void Key::OnTrigger(int) {
    OnInterac();
}

void Key::OnInterac() {
    engine::TrackEntry entry =
        Spine::SetAnimation(_characterClock.Get(), Step4Claw::IsClickAds ? "key2" : "key", false);
    Spine::OnSoundEvent(
        entry,
        [this] {
            if (_keySound) _keySound->Play();
        },
        this);
    // OnComplete is raised from this entry's end, so the step waits for the whole animation.
    Spine::OnComplete(
        entry, [this] { OnComplete.Invoke(); }, this);
    Companion::Vibrate(kVibration);
    if (_keySound) _keySound->DelayPlay(kSoundDelay);
}

}  // namespace MorviTransform::Clock
