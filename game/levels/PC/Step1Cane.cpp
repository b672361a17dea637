/*
 * Plays the first step as a chain: Play shows the group and subscribes to the cane, the cane's hit
 * starts the "cane" animation, and its completion finishes the step. Two flags guard the chain,
 * one for the subscription and one for the reaction.
 */
#include "game/levels/PC/Step1Cane.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"

ENGINE_REGISTER_COMPONENT(Step1Cane)

using Spine = SpineHelper::SpineHelper;

void Step1Cane::Fields(engine::FieldVisitor& v) {
    MorviTransform::StepController::Fields(v);
    v.Field("_groupStep1", _groupStep1);
    v.Field("_characterPC", _characterPC);
    v.Field("_cane", _cane);
    v.Field("_brokenSound", _brokenSound);
    v.Method("OnInteractable", &Step1Cane::OnInteractable);
}

void Step1Cane::ZoomInCharacter() {
    ZoomInBy(kZoomInScale, {0, kZoomInRise});
}

void Step1Cane::Play() {
    if (_groupStep1) _groupStep1->SetActive(true);
    // A second Play shows the group again but adds no second listener.
    if (_cane && !_isListening) {
        _isListening = true;
        _cane->OnInterac.AddListener(this, &Step1Cane::OnInteractable);
    }
}

void Step1Cane::OnInteractable() {
    if (_isReacting) return;
    // Never cleared here, so a later hit cannot restart "cane" and complete the step a second
    // time.
    _isReacting = true;
    // The cane has hidden itself; its hint leaves with it.
    if (_groupStep1) _groupStep1->SetActive(false);
    engine::TrackEntry entry = Spine::SetAnimation(_characterPC.Get(), "cane", false);
    Spine::OnSoundEvent(
        entry,
        [this] {
            if (_brokenSound) _brokenSound->Play();
            Companion::Vibrate(kBrokenVibration);
        },
        this);
    Spine::OnComplete(
        entry,
        [this] {
            CompleteStep();
            Spine::SetAnimation(_characterPC.Get(), "idle2", true);
        },
        this);
}
