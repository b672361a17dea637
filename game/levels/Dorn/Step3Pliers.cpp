/*
 * Moves the character for the third step and plays the pull that finishes it. OnInteractable hides
 * the step's group and starts the "tong" chain, whose end callback completes the step and moves
 * the character back.
 */
#include "game/levels/Dorn/Step3Pliers.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/levels/Dorn/DornZoom.h"

namespace MorviTransform::Dorn {

ENGINE_REGISTER_COMPONENT(Step3Pliers)

using Spine = SpineHelper::SpineHelper;

void Step3Pliers::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_characterDorn", _characterDorn);
    v.Field("_soundBrain", _soundBrain);
    v.Method("ResetPosition", &Step3Pliers::ResetPosition);
    v.Method("OnInteractable", &Step3Pliers::OnInteractable);
}

// Relative move: from (150, 250) the character ends at (-50, 500).
void Step3Pliers::ZoomInCharacter() {
    MoveBy(_characterContainer, _skeletonGraphic, 1.0f, {-200, 250});
}

void Step3Pliers::ResetPosition() {
    MoveTo(_characterContainer, _skeletonGraphic, 1.0f, {150, 250});
}

void Step3Pliers::OnInteractable() {
    // The pliers' list may be raised again (a template that leaves them active): the pull runs once.
    if (_isInteracted) return;
    // Set before the chain starts, so a second call during the animation cannot complete the step
    // twice.
    _isInteracted = true;
    if (_groupStep) _groupStep->SetActive(false);
    Companion::PlayChain(_characterDorn.Get(), {"tong"}, "",
                         [this] {
                             // The chain is given no animation to follow "tong", so the callback
                             // sets "idle" itself, played once and not looped.
                             Spine::SetAnimation(_characterDorn.Get(), "idle", false);
                             CompleteStep();
                             ResetPosition();
                         },
                         this, {[this](const std::string& name) {
                             // Sound and vibration follow the animation's own "sound" event, so
                             // they keep to its timing; other events are ignored.
                             if (name != "sound") return;
                             if (_soundBrain) _soundBrain->Play();
                             Companion::Vibrate(kVibration);
                         }});
}

}  // namespace MorviTransform::Dorn
