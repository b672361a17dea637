/*
 * Runs a strike loop through callbacks: Play subscribes to the hammer and makes it appear, each
 * TargetReached starts a hit animation, and the end of that animation either brings the hammer
 * back or completes the step. The two handlers share _hitCount, which is raised before an
 * animation is picked.
 */
#include "game/levels/Jaye/Step2Controller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(Step2Controller)

using SpineHelper::SpineHelper;

void Step2Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_hammer", _hammer);
}

void Step2Controller::OnDisable() {
    StepController::OnDisable();
    // Undoes the subscription made in Play, so a disabled step no longer reacts to the hammer.
    if (_hammer) _hammer->TargetReached.Remove(this, &Step2Controller::OnTargetReached);
}

void Step2Controller::ZoomInCharacter() {
    ZoomInBy(kZoomScale, {0, kZoomInRise});
}

void Step2Controller::Play() {
    if (_hammer) {
        _hammer->TargetReached.Add(this, &Step2Controller::OnTargetReached);
        _hammer->Appear();
    }
}

void Step2Controller::OnTargetReached() {
    // Counting comes first: hit 1 picks "hammer" and "idle2", hit 2 picks "hammer2" and "idle3".
    ++_hitCount;
    engine::TrackEntry entry =
        SpineHelper::SetAnimation(_skeletonGraphic.Get(), _hitCount == 1 ? "hammer" : "hammer2", false);
    if (entry) entry->SetMixDuration(0);
    SpineHelper::OnSoundEvent(
        entry,
        [this] {
            if (_soundController) _soundController->Play("Hammer");
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
        },
        this);
    SpineHelper::OnComplete(
        entry, [this] { OnHitAnimationComplete(); }, this);
}

void Step2Controller::OnHitAnimationComplete() {
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), _hitCount == 1 ? "idle2" : "idle3", false);
    // Tested after the pose is set, so the last hit gets its idle too.
    if (_hitCount >= kHitTotal) {
        CompleteStep();
        return;
    }
    if (_hammer) _hammer->Appear();
}

void Step2Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"hammer", "hammer2", "idle2", "idle3"});
}

}  // namespace MorviTransform::Jaye
