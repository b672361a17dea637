#pragma once
// MorviTransform::Jaye::Syringe: the dragged syringe of the last step. It slides in; on arrival its
// tutorial hand and the hint at the target show, and the pick-up hides both. Every frame while
// its object is active, the needle's rectangle (_hitBox) is tested against _target (strict
// overlap, both objects active): a hit hides the needle and the syringe and raises TargetReached
// once (the hidden needle never overlaps again).

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"

namespace MorviTransform::Jaye {

class Syringe : public DraggableTool {
    ENGINE_COMPONENT(Syringe, "MorviTransform.Jaye.Syringe")
public:
    engine::Event<> TargetReached;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> _hitBox;
    engine::Ref<engine::RectTransform> _target;
    engine::Ref<engine::Node> _targetTutorial;
    engine::Ref<DragTutorialHand> _tutorialHand;
};

}  // namespace MorviTransform::Jaye
