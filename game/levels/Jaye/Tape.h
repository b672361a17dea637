#pragma once
// MorviTransform::Jaye::Tape: a dragged tape from the first-aid kit. Appear shows it at its rest
// position at once (no slide) with its tutorial hand and the circle at the target; the pick-up
// hides both. Every frame while its object is active, the tape's own rectangle is tested against
// _target (strict overlap, both objects active): a hit hides the tape and raises TargetReached.

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"

namespace MorviTransform::Jaye {

class Tape : public DraggableTool {
    ENGINE_COMPONENT(Tape, "MorviTransform.Jaye.Tape")
public:
    engine::Event<> TargetReached;

    void Fields(engine::FieldVisitor& v) override;
    void Appear() override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void Update() override;

private:
    engine::Ref<DragTutorialHand> _tutorialHand;
    engine::Ref<engine::Node> _tutorialCircle;
    engine::Ref<engine::RectTransform> _target;
};

}  // namespace MorviTransform::Jaye
