#include "game/levels/PinkiDoll/PinkiDollController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/levels/PinkiDoll/Step5Claw.h"

ENGINE_REGISTER_COMPONENT(PinkiDollController)

PinkiDollController::PinkiDollController() {
    _hideDelay = kHideDelay;
    _solvedDelay = kSolvedDelay;
    _finishDelay = kFinishDelay;
    _finishPosition = {0, 300};
    _finishScale = kFinishScale;
    _craneAnimation = "crane3";
    _craneBonusAnimation = "crane4";
    _finalAnimation = "final";
    _finalBonusAnimation = "final2";
}

void PinkiDollController::Fields(engine::FieldVisitor& v) {
    HeldItemEnding::Fields(v);
    v.Field("_characterPinkiDoll", _character);
    v.Field("_finalSound", _finalSound);
    v.Field("_click01Sound", _click01Sound);
    v.Field("_clawSound", _clawSound);
}

bool PinkiDollController::Bonus() const {
    return Step5Claw::IsClickAds;
}

void PinkiDollController::OnCraneStart() {
    if (_clawSound) _clawSound->Play();
}

void PinkiDollController::OnCraneEvent(const std::string& name) {
    if (name != "sound") return;
    if (_click01Sound) _click01Sound->Play();
    Companion::Vibrate(kVibration);
}

void PinkiDollController::OnCraneComplete() {
    // The crane plays once per ending; a second completion (a template replaying it) is ignored.
    if (_isFinalStarted) return;
    _isFinalStarted = true;
    engine::StartTask(this, FinalLater());
}

engine::Task PinkiDollController::FinalLater() {
    co_await FrameWaitHelpers::Wait(this, kFinalDelay);
    PlayFinal();
}

void PinkiDollController::OnFinalStart() {
    if (_finalSound) _finalSound->Play();
}
