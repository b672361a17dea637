/*
 * Checks each frame whether the tool's rectangle overlaps its target and raises OnTargetReached on
 * a hit. The target and the hints are switched on once the tool has slid in; picking it up removes
 * the hints but leaves the target active.
 */
#include "game/levels/Red/Peg.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Red {

ENGINE_REGISTER_COMPONENT(Peg)

void Peg::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_targetPoint", _targetPoint);
    v.Field("_tutorialTarget", _tutorialTarget);
    v.Field("_tutorialHand", _tutorialHand);
}

void Peg::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (_tutorialHand) _tutorialHand->Show();
    if (_targetPoint) _targetPoint->GetNode().SetActive(true);
    if (_tutorialTarget) _tutorialTarget->SetActive(true);
}

void Peg::OnPickedUp() {
    DraggableTool::OnPickedUp();
    if (_tutorialHand) _tutorialHand->Hide();
    if (_tutorialTarget) _tutorialTarget->SetActive(false);
}

void Peg::Update() {
    if (!_targetPoint) return;
    if (!ItemHelper::IsOverlapping(&Transform(), _targetPoint.Get(), true)) return;
    // Both nodes are hidden before the event is raised, so listeners run with the peg and its
    // target already gone.
    GetNode().SetActive(false);
    _targetPoint->GetNode().SetActive(false);
    OnTargetReached.Raise();
}

}  // namespace MorviTransform::Red
