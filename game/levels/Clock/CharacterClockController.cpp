/*
 * Fits the shared companion ending to the Clock level. The constructor fills the inherited delays,
 * finish pose and animation names, Fields binds the character and sounds, and the overridden hooks
 * add sound and vibration to the crane and final animations. Bonus reads the answer held by
 * Step4Claw, so that step has to be settled before the ending asks.
 */
#include "game/levels/Clock/CharacterClockController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/levels/Clock/Step4Claw.h"

ENGINE_REGISTER_COMPONENT(CharacterClockController)

CharacterClockController::CharacterClockController() {
    _hideDelay = kHideDelay;
    _solvedDelay = kSolvedDelay;
    _finishDelay = kFinishDelay;
    _finishPosition = {30, 300};
    _finishScale = kFinishScale;
    _craneAnimation = "crane11";
    _craneBonusAnimation = "crane14";
    _finalAnimation = "final";
    _finalBonusAnimation = "final2";
}

void CharacterClockController::Fields(engine::FieldVisitor& v) {
    CompanionEnding::Fields(v);
    // The template's name for the character differs from the inherited member it fills.
    v.Field("_skeletonClock", _character);
    v.Field("_finalSound", _finalSound);
    v.Field("_click01Sound", _click01Sound);
    v.Field("_eatSound", _eatSound);
    v.Field("_jumpSound", _jumpSound);
    v.Field("_brupSound", _brupSound);
    v.Field("_clawSound", _clawSound);
}

bool CharacterClockController::Bonus() const {
    return MorviTransform::Clock::Step4Claw::IsClickAds;
}

void CharacterClockController::OnCraneStart() {
    if (_clawSound) _clawSound->Play();
}

void CharacterClockController::OnCraneEvent(const std::string& name) {
    if (name != "sound") return;
    if (_click01Sound) _click01Sound->Play();
    Companion::Vibrate(kVibration);
}

void CharacterClockController::OnFinalStart() {
    if (_finalSound) _finalSound->Play();
}

void CharacterClockController::OnFinalEvent(const std::string& name) {
    // Names are matched exactly and any other event leaves sound null, so it passes silently;
    // "burp" goes to the field spelled _brupSound.
    MorviSound* sound = name == "jump"   ? _jumpSound.Get()
                        : name == "eat"  ? _eatSound.Get()
                        : name == "burp" ? _brupSound.Get()
                                         : nullptr;
    if (sound) sound->Play();
}
