/*
 * Tests one needle against two markers and reports which was hit through separate events. The
 * phase is not stored: it follows from which marker is active, Appear showing the body's and
 * AppearAgain the head's. Each hit puts the syringe away until it is called back.
 */
#include "game/levels/Mint/Syringe.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/core/drag/ItemHelper.h"
#include "game/shell/audio/VibrationManager.h"

namespace MorviTransform::Mint {

ENGINE_REGISTER_COMPONENT(Syringe)

void Syringe::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_soundController", _soundController);
    v.Field("_syringeHead", _syringeHead);
    v.Field("_charBody", _charBody);
    v.Field("_charHead", _charHead);
    v.Field("_tutorialHand", _tutorialHand);
}

void Syringe::Appear() {
    if (_charBody) _charBody->GetNode().SetActive(true);
    DraggableTool::Appear();
}

void Syringe::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorialHand) _tutorialHand->Show();
}

void Syringe::OnPickedUp() {
    if (_tutorialHand) _tutorialHand->Hide();
}

void Syringe::AppearAgain() {
    if (_charHead) _charHead->GetNode().SetActive(true);
    if (_dragDropController) {
        // The last hit left the syringe where it was dropped on the target, so it goes back to
        // rest before dragging is enabled again.
        _dragDropController->BackToDefaultPosition();
        _dragDropController->SetActive(true);
    }
    GetNode().SetActive(true);
    // The scale goes to zero in the same call that activates the node, so the pop grows from
    // nothing to 1 in 0.4 s.
    Transform().SetLocalScale({0, 0, 0});
    engine::Tween::Scale(&Transform(), 1.0f, kPopDuration);
}

void Syringe::FixedUpdate() {
    if (!_syringeHead) return;
    TryHit(_charBody.Get(), HitBody);
    TryHit(_charHead.Get(), HitHead);
}

bool Syringe::TryHit(engine::RectTransform* marker, const engine::Event<>& hit) {
    if (!marker || !ItemHelper::IsOverlapping(_syringeHead.Get(), marker, true)) return false;
    // Hiding the marker first makes the hit count once, as an inactive marker fails the overlap
    // test on later steps.
    marker->GetNode().SetActive(false);
    if (_soundController) _soundController->PlayDelay("Syringe", kHitFeedbackDelay);
    if (VibrationManager* vm = VibrationManager::Instance()) vm->VibrateDelay(100, kHitFeedbackDelay);
    if (_dragDropController) _dragDropController->SetActive(false);
    GetNode().SetActive(false);
    // Raised last, so a listener finds the syringe already put away, and nothing after it undoes
    // what the listener does.
    hit.Raise();
    return true;
}

}  // namespace MorviTransform::Mint
