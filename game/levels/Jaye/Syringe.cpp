/*
 * Shows the hints when the syringe arrives, hides them on pick-up, and polls for the hit in Update
 * rather than waiting for a drop, so the hit counts while the syringe is still being dragged.
 */
#include "game/levels/Jaye/Syringe.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(Syringe)

void Syringe::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_hitBox", _hitBox);
    v.Field("_target", _target);
    v.Field("_targetTutorial", _targetTutorial);
    v.Field("_tutorialHand", _tutorialHand);
}

void Syringe::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorialHand) _tutorialHand->Show();
    if (_targetTutorial) _targetTutorial->SetActive(true);
}

void Syringe::OnPickedUp() {
    if (_tutorialHand) _tutorialHand->Hide();
    if (_targetTutorial) _targetTutorial->SetActive(false);
}

void Syringe::Update() {
    if (!_hitBox || !_target || !ItemHelper::IsOverlapping(_hitBox.Get(), _target.Get(), true)) return;
    // Hiding the hit box is what stops a second hit, as the overlap test needs it active.
    _hitBox->GetNode().SetActive(false);
    if (_tutorialHand) _tutorialHand->Hide();
    if (_targetTutorial) _targetTutorial->SetActive(false);
    if (_dragDropController) _dragDropController->SetActive(false);
    GetNode().SetActive(false);
    // Raised last, so listeners start with the syringe and its hints already hidden.
    TargetReached.Raise();
}

}  // namespace MorviTransform::Jaye
