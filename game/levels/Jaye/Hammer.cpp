/*
 * Walks one tool through a list of targets by a single index that only grows. Appear shows the
 * tool and its hints, Update detects the hit, advances the index, raises TargetReached and hides
 * the tool, and the next Appear then serves the next target. With two targets the index goes 0, 1,
 * 2, and at 2 HasTarget turns false and Update does nothing more.
 */
#include "game/levels/Jaye/Hammer.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(Hammer)

void Hammer::Fields(engine::FieldVisitor& v) {
    DraggableTool::Fields(v);
    v.Field("_hitPoint", _hitPoint);
    v.Field("_targets", _targets);
    v.Field("_targetTutorials", _targetTutorials);
    v.Field("_tutorialHand", _tutorialHand);
}

bool Hammer::HasTarget() const {
    return _currentTargetIndex >= 0 && _currentTargetIndex < static_cast<int>(_targets.size());
}

void Hammer::Appear() {
    if (_currentTargetIndex == 0) {
        DraggableTool::Appear();
        return;
    }
    GetNode().SetActive(true);
    if (!_rectTransform) TakeComponents();
    if (_dragDropController) _dragDropController->SetActive(false);
    OnAppearComplete();
}

// A target without an entry in _targetTutorials, or with an empty one, simply has no hint.
void Hammer::ShowHint(bool show) {
    if (_currentTargetIndex >= 0 && _currentTargetIndex < static_cast<int>(_targetTutorials.size()) &&
        _targetTutorials[_currentTargetIndex])
        _targetTutorials[_currentTargetIndex]->SetActive(show);
}

void Hammer::OnAppearComplete() {
    DraggableTool::OnAppearComplete();
    if (HasTarget() && _tutorialHand) _tutorialHand->SetEndPoint(_targets[_currentTargetIndex].Get());
    ShowHint(true);
    if (_tutorialHand) _tutorialHand->Show();
}

void Hammer::OnPickedUp() {
    if (_tutorialHand) _tutorialHand->Hide();
    ShowHint(false);
}

void Hammer::Update() {
    if (!HasTarget() || !_hitPoint) return;
    engine::RectTransform* target = _targets[_currentTargetIndex].Get();
    if (!target || !ItemHelper::IsOverlapping(_hitPoint.Get(), target, true)) return;
    // Has to run before the increment, since ShowHint works on the current index.
    ShowHint(false);
    ++_currentTargetIndex;
    // Listeners already see the next index. An Appear called from inside the event would be undone
    // by the hide below.
    TargetReached.Raise();
    if (_dragDropController) {
        _dragDropController->BackToDefaultPosition();
        _dragDropController->SetActive(false);
    }
    GetNode().SetActive(false);
}

}  // namespace MorviTransform::Jaye
