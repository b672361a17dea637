/*
 * Ends the tape's drag by a per-frame overlap test and not by the drop, so contact with the target
 * counts while the tape is still held. Showing and picking up just toggle the hints; Update makes
 * the decision and turns the tape's own object off.
 */
#include "game/levels/Jaye/Tape.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(Tape)

void Tape::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_tutorialHand", _tutorialHand);
    v.Field("_tutorialCircle", _tutorialCircle);
    v.Field("_target", _target);
}

void Tape::Appear() {
    GetNode().SetActive(true);
    // Update tests this rectangle, so it is fetched here if that has not happened yet.
    if (!_rectTransform) TakeComponents();
    OnAppearComplete();
}

void Tape::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorialHand) _tutorialHand->Show();
    if (_tutorialCircle) _tutorialCircle->SetActive(true);
}

void Tape::OnPickedUp() {
    if (_tutorialHand) _tutorialHand->Hide();
    if (_tutorialCircle) _tutorialCircle->SetActive(false);
}

void Tape::Update() {
    if (!_target || !ItemHelper::IsOverlapping(_rectTransform.Get(), _target.Get(), true)) return;
    if (_tutorialHand) _tutorialHand->Hide();
    if (_tutorialCircle) _tutorialCircle->SetActive(false);
    if (_dragDropController) _dragDropController->SetActive(false);
    // Hidden before the event is raised, so listeners find the tape already inactive.
    GetNode().SetActive(false);
    TargetReached.Raise();
}

}  // namespace MorviTransform::Jaye
