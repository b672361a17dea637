/*
 * Plays the syringe's injection and ends the step when that animation completes. Play shows the
 * group and subscribes to OnInteract, which starts the animation and hangs the sound and the
 * completion on its track entry. OnDisable removes the subscription.
 */
#include "game/levels/Black/Step2Syringe.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"

ENGINE_REGISTER_COMPONENT(Step2Syringe)

using Spine = SpineHelper::SpineHelper;

void Step2Syringe::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_groupStep2", _groupStep2);
    v.Field("_syringe", _syringe);
    v.Field("_characterBlack", _characterBlack);
    v.Field("_syringeSound", _syringeSound);
}

void Step2Syringe::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

void Step2Syringe::Play() {
    if (_groupStep2) _groupStep2->SetActive(true);
    // The flag keeps a repeated Play from adding a second listener, which would run the injection
    // twice for one hit.
    if (_syringe && !_listening) {
        _listening = true;
        _syringe->OnInteract.AddListener(this, &Step2Syringe::OnInteract);
    }
}

void Step2Syringe::OnDisable() {
    if (_syringe && _listening) {
        _listening = false;
        _syringe->OnInteract.RemoveListener(this, &Step2Syringe::OnInteract);
    }
    StepController::OnDisable();
}

void Step2Syringe::OnInteract() {
    engine::TrackEntry entry = Spine::SetAnimation(_characterBlack.Get(), "syringe", false);
    // Both callbacks belong to this one playback of "syringe", so the vibration comes with the
    // sound event while the sound itself follows 0.1 s later.
    Spine::OnSoundEvent(
        entry,
        [this] {
            if (_syringeSound) _syringeSound->DelayPlay(kSoundDelay);
            Companion::Vibrate(kVibration);
        },
        this);
    Spine::OnComplete(
        entry,
        [this] {
            CompleteStep();
            Spine::SetAnimation(_characterBlack.Get(), "idle8", true);
            if (_groupStep2) _groupStep2->SetActive(false);
        },
        this);
}
