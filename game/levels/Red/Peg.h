#pragma once
// MorviTransform::Red::Peg: one clothes peg of the Red level's second step. Its target point is
// hidden until the peg has slid in; then the drag hand, the target and the target's hint show.
// Picked up, the hand and the hint go. Every frame while the peg's own rectangle and the target
// are both active and overlap, both hide and OnTargetReached is raised: once, since neither is
// active afterwards. The skeleton draws the pinned peg from there on.

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DraggableTool.h"
#include "game/core/hands/DragTutorialHand.h"

namespace MorviTransform::Red {

class Peg : public DraggableTool {
    ENGINE_COMPONENT(Peg, "MorviTransform.Red.Peg")
public:
    engine::Event<> OnTargetReached;

    void Fields(engine::FieldVisitor& v) override;
    void OnAppearComplete() override;
    void OnPickedUp() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> _targetPoint;
    engine::Ref<engine::Node> _tutorialTarget;
    engine::Ref<DragTutorialHand> _tutorialHand;
};

}  // namespace MorviTransform::Red
