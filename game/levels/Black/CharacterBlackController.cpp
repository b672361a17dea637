/*
 * Gives CompanionEnding the delays, final placement, sounds and offer result for this level. The
 * constructor fills the inherited settings, and the overrides add sound and vibration to the crane
 * and final stages.
 */
#include "game/levels/Black/CharacterBlackController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/companion/AnimationChain.h"
#include "game/levels/Black/Hammer.h"

ENGINE_REGISTER_COMPONENT(CharacterBlackController)

CharacterBlackController::CharacterBlackController() {
    _hideDelay = 0;
    _solvedDelay = kSolvedDelay;
    _finishDelay = kFinishDelay;
    _finishPosition = {0, 320};
    _finishScale = kFinishScale;
}

void CharacterBlackController::Fields(engine::FieldVisitor& v) {
    CompanionEnding::Fields(v);
    // The inherited _character is bound under this level's own key, so the key and the member name
    // differ.
    v.Field("_skeletonBlack", _character);
    v.Field("_soundFinal", _soundFinal);
    v.Field("_soundCrane", _soundCrane);
    v.Field("_hatSound", _hatSound);
}

bool CharacterBlackController::Bonus() const {
    // Reads the static flag that Hammer sets when its offer is accepted or closed.
    return MorviTransform::Black::Hammer::IsClickAds;
}

void CharacterBlackController::OnCraneStart() {
    if (_soundCrane) _soundCrane->Play();
}

void CharacterBlackController::OnCraneEvent(const std::string& name) {
    if (name != "sound") return;
    Companion::Vibrate(kVibration);
    if (_hatSound) _hatSound->Play();
}

void CharacterBlackController::OnFinalStart() {
    if (_soundFinal) _soundFinal->Play();
}
