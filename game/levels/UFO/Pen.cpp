/*
 * Lets one pen serve two scratch cards in turn. OnAppearComplete chooses the card from
 * _isAppearAgain, and the pick-up and drop handlers then act on that choice; AppearAgain sets the
 * flag and starts the entry once more.
 */
#include "game/levels/UFO/Pen.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Pen)

void Pen::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_leftEyebrow", _leftEyebrow);
    v.Field("_rightEyebrow", _rightEyebrow);
    v.Field("_tutorial", _tutorial);
}

void Pen::OnAppearComplete() {
    if (_dragDropController) _dragDropController->SetActive(true);
    _currentEyebrow = _isAppearAgain ? _rightEyebrow : _leftEyebrow;
    if (_tutorial) {
        // Without a card or a parent the hand's end point is left as it was, but the hand still
        // shows.
        engine::Node* parent = _currentEyebrow ? _currentEyebrow->GetNode().Parent() : nullptr;
        if (parent) _tutorial->SetEndPoint(&parent->Transform());
        _tutorial->Show();
    }
}

void Pen::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
    if (_currentEyebrow) _currentEyebrow->SetActiveScratch(true);
}

void Pen::OnDropped() {
    if (_currentEyebrow) _currentEyebrow->SetActiveScratch(false);
}

void Pen::AppearAgain() {
    // Must be set before Appear, since the arrival handler reads it to choose the card.
    _isAppearAgain = true;
    if (_dragDropController) _dragDropController->BackToDefaultPosition();
    SetEnabled(true);
    Appear();
}

}  // namespace MorviTransform::UFO
