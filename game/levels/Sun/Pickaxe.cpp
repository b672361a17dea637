/*
 * Turns the first overlap of the pickaxe and the body area into one event. The area is activated
 * when the slide-in completes, and hiding both objects after the hit ends the testing.
 */
#include "game/levels/Sun/Pickaxe.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Sun {

ENGINE_REGISTER_COMPONENT(Pickaxe)

void Pickaxe::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_charBody", _charBody);
    v.Field("_tutorialHand", _tutorialHand);
}

void Pickaxe::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_charBody) _charBody->GetNode().SetActive(true);
    if (_tutorialHand) _tutorialHand->Show();
}

void Pickaxe::OnPickedUp() {
    if (_tutorialHand) _tutorialHand->Hide();
}

// The test does not ask whether the pickaxe is being held, so an overlap counts after a drop too.
void Pickaxe::FixedUpdate() {
    if (!_charBody || !_rectTransform) return;
    if (!ItemHelper::IsOverlapping(_rectTransform.Get(), _charBody.Get(), true)) return;
    // Raised before the hiding, so listeners run while both objects are still shown.
    HitCharBody.Raise();
    GetNode().SetActive(false);
    if (_charBody) _charBody->GetNode().SetActive(false);
}

}  // namespace MorviTransform::Sun
