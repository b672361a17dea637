/*
 * Supplies the level's own parts of an ending that the base classes sequence. The constructor
 * fills in the animation names, and the overrides choose the variant and add sound and vibration
 * at the base's hooks. No override waits or starts an animation, so the timing stays with the
 * base.
 */
#include "game/levels/PinkiDoll/PinkiDollController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/levels/PinkiDoll/Step5Claw.h"

ENGINE_REGISTER_COMPONENT(PinkiDollController)

PinkiDollController::PinkiDollController() {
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
    v.Method("OnEnablePart5", &PinkiDollController::OnEnablePart5);
}

void PinkiDollController::OnEnablePart5() {
    SetPart5Alpha(0);
}

bool PinkiDollController::Bonus() const {
    // Reads the class-wide flag at each call and keeps no copy, so the result is whatever
    // Step5Claw wrote last.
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

void PinkiDollController::OnFinalStart() {
    if (_finalSound) _finalSound->Play();
}
