/*
 * Handles the cross reaching a target. OnTargetHit sets what stays visible and passes the hit to
 * OnTrigger, which starts the timed sounds beside the transformation. The end of the animation,
 * not of the sounds, completes the step. Hammer's static flag picks between the two sets of clips.
 */
#include "game/levels/Black/Cross.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/levels/Black/Hammer.h"

namespace MorviTransform::Black {

ENGINE_REGISTER_COMPONENT(Cross)

using Spine = SpineHelper::SpineHelper;

void Cross::Fields(engine::FieldVisitor& v) {
    TriggerTool::Fields(v);
    v.Field("_step4", _step4);
    v.Field("_characterBlack", _characterBlack);
    v.Field("_interacStep4", _interacStep4);
    v.Field("_crossSound", _crossSound);
    v.Field("_transfigureSound", _transfigureSound);
    v.Field("_interacSound", _interacSound);
    v.Field("_eyeLeft", _eyeLeft);
    v.Field("_eyeRight", _eyeRight);
}

void Cross::OnTargetHit(int index) {
    GetNode().SetActive(!_autoDisable);
    if (_interacStep4) _interacStep4->GetNode().SetActive(false);
    // The index must be a valid position in _interactRects, since it is used directly.
    _interactRects[index]->GetNode().SetActive(!_disableObjectInteract);
    OnTrigger(index);
}

void Cross::OnTrigger(int) {
    engine::StartTask(this, PlaySounds());
    // Read once and captured by value, so the transformation and the loop after it come from the
    // same set.
    const bool bonus = Hammer::IsClickAds;
    engine::TrackEntry entry =
        Spine::SetAnimation(_characterBlack.Get(), bonus ? "transform2" : "transform", false);
    Spine::OnComplete(
        entry,
        [this, bonus] {
            if (_eyeLeft) _eyeLeft->SetActive(true);
            if (_eyeRight) _eyeRight->SetActive(true);
            if (_step4) _step4->CompleteStep();
            Spine::SetAnimation(_characterBlack.Get(), bonus ? "look_draw2" : "look_draw", true);
        },
        this);
}

engine::Task Cross::PlaySounds() {
    if (_interacSound) _interacSound->Play();
    Companion::Vibrate(kVibration);
    co_await FrameWaitHelpers::Wait(this, kCrossSoundDelay);
    if (_crossSound) _crossSound->Play();
    // This wait starts after the cross sound, so the first delay is taken off: 5.0 - 0.3 leaves
    // 4.7 s, and the sound falls 5 s after the hit.
    co_await FrameWaitHelpers::Wait(this, kTransfigureSoundDelay - kCrossSoundDelay);
    if (_transfigureSound) _transfigureSound->Play();
}

}  // namespace MorviTransform::Black
