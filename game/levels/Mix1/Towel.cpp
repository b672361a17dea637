/*
 * Ties the drag to the cream card in both directions: holding the towel gates the card's input,
 * and the card's progress flows back into the towel's picture.
 */
#include "game/levels/Mix1/Towel.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(Towel)

void Towel::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_skeletonGraphic", _skeletonGraphic);
    v.Field("_cream", _cream);
    v.Field("_creamyTowel", _creamyTowel);
    v.Field("_tutorial", _tutorial);
}

void Towel::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorial) _tutorial->Show();
}

void Towel::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
    if (_cream) _cream->SetActiveScratch(true);
}

void Towel::OnDropped() {
    if (_cream) _cream->SetActiveScratch(false);
}

void Towel::FixedUpdate() {
    if (!_cream || !_creamyTowel) return;
    // The progress is used unscaled, so 0.25 gives an alpha of 0.25.
    _creamyTowel->SetAlpha(_cream->PreviousProgress());
}

}  // namespace MorviTransform::Mix1
