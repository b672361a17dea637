/*
 * Fills in the animation names and sounds of an ending whose sequence is run by HeldItemEnding.
 * The base calls the hooks overridden here at its own moments.
 */
#include "game/levels/ChimpanziniBananini/ChimpanziniBananiniController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::ChimpanziniBananini::Controller {

ENGINE_REGISTER_COMPONENT(ChimpanziniBananiniController)

ChimpanziniBananiniController::ChimpanziniBananiniController() {
    // The normal and the bonus ending share one animation each.
    _craneAnimation = _craneBonusAnimation = "crane4";
    _finalAnimation = _finalBonusAnimation = "final";
}

void ChimpanziniBananiniController::Fields(engine::FieldVisitor& v) {
    HeldItemEnding::Fields(v);
    // The inherited _character is wired under a different field name here.
    v.Field("_skeletonGraphic", _character);
    v.Field("_finalSound", _finalSound);
    v.Field("_clawSound", _clawSound);
}

void ChimpanziniBananiniController::OnActionComplete() {
    // This name is also listed in DeclarePlays, so change both together.
    SpineHelper::SpineHelper::SetAnimation(_character.Get(), "idle7", true);
    HeldItemEnding::OnActionComplete();
}

void ChimpanziniBananiniController::OnCraneStart() {
    // An unwired sound is skipped and the ending goes on without it.
    if (_clawSound) _clawSound->Play();
}

void ChimpanziniBananiniController::OnFinalStart() {
    if (_finalSound) _finalSound->Play();
}

}  // namespace MorviTransform::ChimpanziniBananini::Controller
