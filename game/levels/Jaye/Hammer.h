#pragma once
// MorviTransform::Jaye::Hammer: the dragged hammer of the second step; it hits _targets in order.
// The first Appear slides it in as every tool does; a later Appear (the next target) shows it at
// once at its rest position. On arrival the tutorial hand points at the current target and that
// target's hint shows; the pick-up hides both.
//
// Every frame while its object is active, the hammer tests _hitPoint against the current target
// (strict overlap, both objects active; held or not). A hit moves on to the next target, raises
// TargetReached, puts the hammer back at its rest position and hides it.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"

namespace MorviTransform::Jaye {

class Hammer : public DraggableTool {
    ENGINE_COMPONENT(Hammer, "MorviTransform.Jaye.Hammer")
public:
    engine::Event<> TargetReached;

    void Fields(engine::FieldVisitor& v) override;
    void Appear() override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void Update() override;

    int CurrentTargetIndex() const { return _currentTargetIndex; }

private:
    bool HasTarget() const;
    void ShowHint(bool show);

    engine::Ref<engine::RectTransform> _hitPoint;
    std::vector<engine::Ref<engine::RectTransform>> _targets;
    std::vector<engine::Ref<engine::Node>> _targetTutorials;
    engine::Ref<DragTutorialHand> _tutorialHand;
    int _currentTargetIndex = 0;
};

}  // namespace MorviTransform::Jaye
