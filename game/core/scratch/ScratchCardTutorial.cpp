/*
 * Blinks an image's alpha for as long as the component is enabled; each enable restarts the fade
 * from zero.
 */
#include "game/core/scratch/ScratchCardTutorial.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"

ENGINE_REGISTER_COMPONENT(ScratchCardTutorial)

void ScratchCardTutorial::OnEnable() {
    if (!_image) _image = GetComponent<engine::Image>();
    if (!_image) return;
    // An earlier tween still running on this image would compete with the new endless fade for the
    // alpha.
    engine::Tween::Kill(_image.Get());
    _image->SetAlpha(0);
    engine::Tween::Fade(_image, kBlinkAlpha, kBlinkDuration).SetLoops(-1, engine::LoopType::Yoyo);
}

void ScratchCardTutorial::OnDisable() {
    if (_image) engine::Tween::Kill(_image.Get());
}
