/*
 * Maps the bottle's drag events to its picture, sound and spray, and feeds the fire from the
 * physics step. OnPickedUp and OnDropped mirror each other, so a change to one needs its
 * counterpart in the other. The fire keeps its own progress and decides when it is out; this class
 * just reports contact.
 */
#include "game/levels/Mint/Extinguisher.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(Extinguisher)

void Extinguisher::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_smokeFx", _smokeFx);
    v.Field("_hitPoint", _hitPoint);
    v.Field("_onSprite", _onSprite);
    v.Field("_offSprite", _offSprite);
    v.Field("_bottleImage", _bottleImage);
    v.Field("_fire", _fire);
    v.Field("_tutorialHand", _tutorialHand);
}

void Extinguisher::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorialHand) _tutorialHand->Show();
}

void Extinguisher::Disappear() {
    OnDropped();
    DraggableTool::Disappear();
}

void Extinguisher::OnPickedUp() {
    if (_tutorialHand) _tutorialHand->Hide();
    if (_bottleImage) _bottleImage->SetSprite(_onSprite);
    if (_soundController) _soundController->Play("FireExtinguisher", true);
    if (_smokeFx) _smokeFx->SetActive(true);
}

void Extinguisher::OnDropped() {
    if (_bottleImage) _bottleImage->SetSprite(_offSprite);
    if (_smokeFx) _smokeFx->SetActive(false);
    if (_soundController) _soundController->Stop();
}

void Extinguisher::FixedUpdate() {
    if (!_fire || !_hitPoint) return;
    // DoSmaller adds one fixed time step per call, so it belongs in FixedUpdate; called per frame,
    // the burn time would depend on the frame rate.
    if (ItemHelper::IsOverlapping(_hitPoint.Get(), _fire->HitZone(), true)) _fire->DoSmaller();
}

}  // namespace MorviTransform::Mint
