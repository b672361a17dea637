/*
 * Makes a draggable tool drive the character, light, particles, sound and scratch card together.
 * Picking up switches the effects on and dropping reverses them, while Disappear settles the
 * character and the sound before handing over to the base class. Each reaction of the character is
 * a one-off clip with a loop queued behind it.
 */
#include "game/levels/UFO/SolderingIron.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(SolderingIron)

using SpineHelper::SpineHelper;

void SolderingIron::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_soundController", _soundController);
    v.Field("_line", _line);
    v.Field("_lightFx", _lightFx);
    v.Field("_lightFxAnimator", _lightFxAnimator);
    v.Field("_tutorial", _tutorial);
    v.Field("_lineTutorial", _lineTutorial);
}

void SolderingIron::ShowLight(bool show) {
    // Switches the whole node that holds the animator, not just its playback.
    if (_lightFxAnimator) _lightFxAnimator->GetNode().SetActive(show);
}

void SolderingIron::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorial) _tutorial->Show();
    if (_lineTutorial) _lineTutorial->SetActive(true);
}

void SolderingIron::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
    if (_line) _line->SetActiveScratch(true);
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "weld_close_eye", false);
    // Queued rather than set, so the closing motion plays out before the loop takes over.
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "weld_close_eye2", true);
    if (_lineTutorial) _lineTutorial->SetActive(false);
    ShowLight(true);
    if (_lightFx) _lightFx->Play();
    if (_soundController) _soundController->Play("Soldering", true);
}

void SolderingIron::OnDropped() {
    if (_line) _line->SetActiveScratch(false);
    // Set rather than queued, so the eye starts to open at once instead of waiting behind the weld
    // loop.
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "weld_open_eye", false);
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "idle12", true);
    ShowLight(false);
    if (_soundController) _soundController->Stop();
    if (_lightFx) {
        _lightFx->Stop();
        // Stop ends the emission; Clear also removes the particles already out, so none linger
        // after the drop.
        _lightFx->Clear();
    }
}

void SolderingIron::Disappear() {
    SpineHelper::SetAnimation(_skeletonGraphic.Get(), "weld_open_eye_end", false);
    SpineHelper::AddAnimation(_skeletonGraphic.Get(), "idle12", true);
    if (_soundController) _soundController->Stop();
    // The base call does the sliding out; without it this override would change only the animation
    // and the sound.
    DraggableTool::Disappear();
}

void SolderingIron::DeclarePlays(SkeletonPlays& plays) const {
    plays.Animations({"weld_close_eye", "weld_close_eye2", "weld_open_eye", "weld_open_eye_end", "idle12"});
}
}  // namespace MorviTransform::UFO
