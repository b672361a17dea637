/*
 * Reports a strike when the hammer's hit point overlaps the target, then resets the hammer for
 * another use. Each arrival can lead to one strike, since the hit hides the node.
 */
#include "game/levels/Mix1/Hammer.h"

#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Mix1 {

ENGINE_REGISTER_COMPONENT(Hammer)

void Hammer::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_hitPoint", _hitPoint);
    v.Field("_targetPoint", _targetPoint);
    v.Field("_tutorial", _tutorial);
}

void Hammer::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    // The flag limits the hand to the first arrival; later ones skip it.
    if (_isPlayTutorial) return;
    _isPlayTutorial = true;
    if (_tutorial) _tutorial->Show();
}

void Hammer::OnPickedUp() {
    if (_tutorial) _tutorial->Hide();
}

void Hammer::FixedUpdate() {
    if (!ItemHelper::IsOverlapping(_hitPoint.Get(), _targetPoint.Get(), true)) return;
    GetNode().SetActive(false);
    if (_dragDropController) {
        _dragDropController->SetActive(false);
        // The hammer is hidden, locked and back at rest before TargetReached is raised, so a
        // listener may bring it in again at once.
        _dragDropController->BackToDefaultPosition();
    }
    TargetReached.Raise();
}

}  // namespace MorviTransform::Mix1
