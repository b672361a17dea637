/*
 * Slides tools into and out of the scene and hands them to the player only once they have arrived.
 * Enter switches dragging off before it starts the slide, and the arrival callback restores it and
 * then prepares the step.
 */
#include "game/levels/Creamy/ToolEntrance.h"

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "game/core/drag/ItemHelper.h"

namespace MorviTransform::Creamy {

void ToolEntrance::Enter(RyxDrag::DragByInterface* tool, RyxCommon::TutorialStepController* step,
                         std::function<void()> ready) {
    // With no tool nothing slides in, so neither the hand nor ready is started.
    if (!tool) return;
    tool->SetActiveDrag(false);
    tool->GetNode().SetActive(true);
    engine::Ref<RyxDrag::DragByInterface> ref(tool);
    engine::Ref<RyxCommon::TutorialStepController> owner(step);
    ItemHelper::PlayMoveInAnimation(&tool->Transform(), MoveDirection::Left, kOffset, kDuration,
                                    [ref, owner, ready = std::move(ready)] {
                                        if (!ref) return;
                                        ref->SetActiveDrag(true);
                                        // The reset position is taken after the slide, because a
                                        // position read earlier would be a point on the way in. It
                                        // is set before the hand and ready run, so both find the
                                        // tool at its final rest place.
                                        ref->SetInitPosition();
                                        if (owner) owner->SetupHand();
                                        if (ready) ready();
                                    });
}

// onLeft runs from the slide's end, so with a null item it is not called.
void ToolEntrance::Leave(engine::RectTransform* item, MoveDirection direction, std::function<void()> onLeft) {
    if (item) ItemHelper::PlayMoveOutAnimation(item, direction, kLeaveOffset, kDuration, std::move(onLeft));
}

}  // namespace MorviTransform::Creamy
