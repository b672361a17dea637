#pragma once
// MorviTransform::Mix1::Hammer: the hammer of the second step, brought down on one target three
// times. On its first arrival only, the tutorial hand shows; picking it up hides the hand.
//
// Every physics step while its object is active, a strict overlap of its hit rectangle with the
// target (both objects active) counts as a hit: the hammer hides, dragging goes off, it goes back
// to its rest position and TargetReached is raised. The step slides it in again for the next hit.

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"

namespace MorviTransform::Mix1 {

class Hammer : public DraggableTool {
    ENGINE_COMPONENT(Hammer, "MorviTransform.Mix1.Hammer")
public:
    engine::Event<> TargetReached;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void FixedUpdate() override;

    bool IsPlayTutorial() const { return _isPlayTutorial; }

private:
    engine::Ref<engine::RectTransform> _hitPoint;
    engine::Ref<engine::RectTransform> _targetPoint;
    engine::Ref<DragTutorialHand> _tutorial;
    bool _isPlayTutorial = false;
};

}  // namespace MorviTransform::Mix1
