/*
 * Passes control back and forth between the hammer and the skeleton: a hit starts an animation,
 * and its completion counts the hit and either calls the hammer back or ends the step. The count
 * grows on completion, so it holds the hits that have finished playing, not those begun.
 */
#include "game/levels/Mix1/Step2Controller.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(Step2Controller)

using SpineHelper::SpineHelper;

void Step2Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_hammer", _hammer);
}

void Step2Controller::Play() {
    if (!_hammer) return;
    _hammer->Appear();
    _hammer->TargetReached.Add(this, &Step2Controller::OnTargetReached);
}

void Step2Controller::OnTargetReached() {
    // Captured by the completion callback so that the hit and its idle are chosen by the same
    // number: 0 gives "hammer" and "idle3", 1 gives "hammer2" and "idle4", 2 gives "hammer3" and
    // "idle5".
    const int countBefore = _hammerHitCount;
    const char* animation = countBefore == 0 ? "hammer" : countBefore == 1 ? "hammer2" : "hammer3";
    engine::TrackEntry entry = SpineHelper::SetAnimation(_skeletonGraphic.Get(), animation, false);
    SpineHelper::OnSoundEvent(
        entry,
        [this] {
            if (_soundController) _soundController->Play("Hammer");
            if (VibrationManager* vm = VibrationManager::Instance()) vm->Vibrate(100);
        },
        this);
    SpineHelper::OnComplete(
        entry, [this, countBefore] { OnHitComplete(countBefore); }, this);
}

void Step2Controller::OnHitComplete(int countBefore) {
    ++_hammerHitCount;
    const char* idle = countBefore == 0 ? "idle3" : countBefore == 1 ? "idle4" : "idle5";
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), idle, true);
    // Tested after the increment: the third hit has countBefore 2 and makes the count 3. The
    // return keeps the hammer from being called in again.
    if (_hammerHitCount == kHitCount) {
        CompleteStep();
        return;
    }
    if (_hammer) _hammer->Appear();
}

void Step2Controller::DeclarePlays(SkeletonPlays& plays) const {
    StepController::DeclarePlays(plays);
    plays.Animations({"hammer", "hammer2", "hammer3", "idle3", "idle4", "idle5"}).Events({"sound"});
}

}  // namespace MorviTransform::Mix1
